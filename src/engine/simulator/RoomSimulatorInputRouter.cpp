#include "engine/simulator/RoomSimulatorInputRouter.h"

#include "engine/dsp/VectorOperations.h"

namespace orv
{
void RoomSimulatorInputRouter::renderFrameChanged (const RenderFrame& frame)
{
    matrix = frame.routing.matrix;
    mixes.assign (matrix.size(), AlignedFloatVector (static_cast<size_t> (getConfiguration().blockSize)));
    signals.resize (matrix.size());
}

RoutedSignals RoomSimulatorInputRouter::route (const juce::AudioBuffer<float>& input, int numSamples)
{
    const auto* left = input.getReadPointer (0);
    const auto* right = input.getReadPointer (1);

    for (size_t i = 0; i < matrix.size(); ++i)
    {
        const auto& entry = matrix[i];
        signals[i].capsule = static_cast<size_t> (entry.capsule);

        if (entry.leftGain == 1.0f && entry.rightGain == 0.0f)
        {
            signals[i].samples = left;
        }
        else if (entry.leftGain == 0.0f && entry.rightGain == 1.0f)
        {
            signals[i].samples = right;
        }
        else
        {
            vectors::copyScaled (mixes[i].data(), left, entry.leftGain, numSamples);
            vectors::addScaled (mixes[i].data(), right, entry.rightGain, numSamples);
            signals[i].samples = mixes[i].data();
        }
    }

    return signals;
}
} // namespace orv
