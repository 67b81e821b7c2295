/*
 * Splits the stereo input into one signal for each matrix entry and records the past of each in a
 * delay ring. A new frame lays out sources and mixes and drops the rings; prepareHistories() must
 * then rebuild them, once the readers know how far back they look. In each block the rings are
 * written before their addresses are handed out, so a reader finds the present block in them too.
 */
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
        if (! entry.takesOneChannel())
        {
            sources.push_back (Source::mix);
            ++numMixes;
            continue;
        }

        sources.push_back (entry.getChannel() == 0 ? Source::left : Source::right);
        channelIsHeard[static_cast<size_t> (entry.getChannel())] = true;
    }

    // Mixes are numbered by themselves, not by matrix entry: for left, mix, right, mix there are
    // two buffers, 0 and 1.
    mixes.assign (numMixes, AlignedFloatVector (static_cast<size_t> (getConfiguration().blockSize)));
    histories.clear();
    signals.assign (matrix.size(), {});
}

void RoomSimulatorInputRouter::prepareHistories (int longestDelaySamples)
{
    histories.clear();

    if (longestDelaySamples < 0)
        return;

    // Left and right keep places 0 and 1 even when nobody hears them, so mix 0 is found at 2 and
    // mix 1 at 3. A channel that is not heard gets a ring that is never prepared.
    histories.resize (2 + mixes.size());

    for (size_t ring = 0; ring < histories.size(); ++ring)
        if (ring >= 2 || channelIsHeard[ring])
            histories[ring].prepare (longestDelaySamples, getConfiguration().blockSize);

    rightFollowsLeft.setMemory (histories[1].getSize());
}

void RoomSimulatorInputRouter::writeChannels (const float* left, const float* right, int numSamples)
{
    auto& leftRing = histories[0];
    auto& rightRing = histories[1];

    // With only one channel heard there is no ring to share, so the comparison is spared.
    if (! channelIsHeard[0] || ! channelIsHeard[1])
    {
        if (channelIsHeard[0])
            leftRing.write (left, numSamples);
        else if (channelIsHeard[1])
            rightRing.write (right, numSamples);

        return;
    }

    const auto length = static_cast<size_t> (numSamples);
    const auto step =
        rightFollowsLeft.next (vectors::areBitIdentical ({ left, length }, { right, length }), numSamples);

    // This must come before the left ring takes in the new block: the copy is the past that both
    // channels share, and from here on each ring gets its own samples.
    if (step == RightFollowsLeft::Step::copyLeftThenBoth)
        rightRing.copyFrom (leftRing);

    leftRing.write (left, numSamples);

    if (step != RightFollowsLeft::Step::leftOnly)
        rightRing.write (right, numSamples);
}

void RoomSimulatorInputRouter::reset()
{
    for (auto& ring : histories)
        ring.clear();

    rightFollowsLeft.reset();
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
        writeChannels (channels[0], channels[1], numSamples);

    for (size_t i = 0, mix = 0; i < matrix.size(); ++i)
    {
        const auto& entry = matrix[i];
        auto& signal = signals[i];
        signal.capsule = static_cast<size_t> (entry.capsule);

        if (sources[i] != Source::mix)
        {
            const auto channel = sources[i] == Source::left ? 0u : 1u;
            // Only the history is borrowed from the left ring. The samples still come from the
            // right channel, which is the same while it follows.
            const auto ring = channel == 1 && rightFollowsLeft.isFollowing() && channelIsHeard[0] ? 0u : channel;
            signal.samples = channels[channel];
            signal.history = keepsHistory ? &histories[ring] : nullptr;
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

        // Counts on for mixing entries alone, as the other branch leaves the loop early. It has to
        // match the order in which renderFrameChanged() counted them.
        ++mix;
    }

    return signals;
}
} // namespace orv
