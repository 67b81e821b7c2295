/*
 * Decides whether the audio can glide from one frame to another, and finds the delay that all
 * direct paths have in common.
 */
#include "engine/simulator/RenderFrame.h"

#include "engine/dsp/Milliseconds.h"

namespace orv
{
bool RenderFrame::hasSameStructureAs (const RenderFrame& other) const
{
    return groupId == other.groupId && room == other.room && routing.matrix == other.routing.matrix
           && setup == other.setup && sourceFlag == other.sourceFlag && erMorphing == other.erMorphing
           && removeTransients == other.removeTransients;
}

int RenderFrame::getMinimumDirectDelaySamples (int sampleRate) const
{
    // A frame without path lists keeps this start value, ten seconds.
    auto shortestMs = 10000.0;

    for (const auto& list : pathLists)
        shortestMs = std::min (shortestMs, list.getDirectPath().getDelayMs());

    return millisecondsToSamples (shortestMs, sampleRate);
}
} // namespace orv
