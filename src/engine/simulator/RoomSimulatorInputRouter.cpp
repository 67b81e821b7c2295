#include "engine/simulator/RoomSimulatorInputRouter.h"

#include "engine/dsp/VectorOperations.h"

namespace orv
{
void RoomSimulatorInputRouter::renderFrameChanged (const RenderFrame& frame)
{
    matrix = frame.routing.matrix;
    sources.clear();
    channelIsHeard = {};
    size_t numMixes = 0;

    for (const auto& entry : matrix)
    {
        if (entry.leftGain == 1.0f && entry.rightGain == 0.0f)
            sources.push_back (Source::left);
        else if (entry.leftGain == 0.0f && entry.rightGain == 1.0f)
            sources.push_back (Source::right);
        else
            sources.push_back (Source::mix), ++numMixes;

        if (sources.back() != Source::mix)
            channelIsHeard[sources.back() == Source::left ? 0 : 1] = true;
    }

    mixes.assign (numMixes, AlignedFloatVector (static_cast<size_t> (getConfiguration().blockSize)));
    histories.clear();
    signals.assign (matrix.size(), {});
}

void RoomSimulatorInputRouter::prepareHistories (int longestDelaySamples)
{
    histories.clear();

    if (longestDelaySamples <= 0)
        return;

    histories.resize (2 + mixes.size());

    for (size_t ring = 0; ring < histories.size(); ++ring)
        if (ring >= 2 || channelIsHeard[ring])
            histories[ring].prepare (longestDelaySamples, getConfiguration().blockSize);
}

void RoomSimulatorInputRouter::reset()
{
    for (auto& ring : histories)
        ring.clear();
}

int RoomSimulatorInputRouter::getMemorySamples() const
{
    int longest = 0;

    for (const auto& ring : histories)
        longest = std::max (longest, ring.getSize());

    return longest;
}

RoutedSignals RoomSimulatorInputRouter::route (const juce::AudioBuffer<float>& input, int numSamples)
{
    const float* channels[] { input.getReadPointer (0), input.getReadPointer (1) };
    const bool keepsHistory = ! histories.empty();

    if (keepsHistory)
        for (int channel : { 0, 1 })
            if (channelIsHeard[static_cast<size_t> (channel)])
                histories[static_cast<size_t> (channel)].write (channels[channel], numSamples);

    for (size_t i = 0, mix = 0; i < matrix.size(); ++i)
    {
        const auto& entry = matrix[i];
        auto& signal = signals[i];
        signal.capsule = static_cast<size_t> (entry.capsule);

        if (sources[i] != Source::mix)
        {
            const auto channel = sources[i] == Source::left ? 0u : 1u;
            signal.samples = channels[channel];
            signal.history = keepsHistory ? &histories[channel] : nullptr;
            continue;
        }

        auto* samples = mixes[mix].data();
        vectors::copyScaled (samples, channels[0], entry.leftGain, numSamples);
        vectors::addScaled (samples, channels[1], entry.rightGain, numSamples);
        signal.samples = samples;
        signal.history = nullptr;

        if (keepsHistory)
        {
            histories[2 + mix].write (samples, numSamples);
            signal.history = &histories[2 + mix];
        }

        ++mix;
    }

    return signals;
}
} // namespace orv
