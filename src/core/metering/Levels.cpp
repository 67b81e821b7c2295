/*
 * Hands block peaks from the audio thread to an editor through relaxed atomics and a flag, which a
 * timer polls and clears.
 */
#include "core/metering/Levels.h"

namespace orv
{
void LevelBroadcaster::process (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (! isConnected())
        return;

    // A mono buffer leaves the second peak as it was.
    for (int channel = 0; channel < std::min (numChannels, buffer.getNumChannels()); ++channel)
        peaks[static_cast<size_t> (channel)].store (buffer.getMagnitude (channel, 0, numSamples),
                                                    std::memory_order_relaxed);

    // Raised after the peaks are stored, so a reader that sees the flag sees them too.
    setNewData();
}

LevelListener::LevelListener() : MeteringListener (LevelBroadcaster::levelsName)
{
    timer.start();
}

void LevelListener::timerCallback()
{
    levels = {};

    if (auto* source = dynamic_cast<LevelBroadcaster*> (getBroadcaster()); source != nullptr && source->hasNewData())
    {
        levels = { source->getPeak (0), source->getPeak (1) };
        source->clearNewData();
    }

    levelsChanged();
}
} // namespace orv
