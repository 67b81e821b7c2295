/*
 * Cross-fades between a processed signal and its delayed input, block by block. A block begins
 * with a capture, which takes up the requested dry gain, derives the state from the glide and
 * stores the input in the rings. It ends with a mix, which blends rings and signals and moves the
 * glide on. The mix relies on the state that the capture derived, so the two must alternate.
 */
#include "engine/dsp/Bypasser.h"

#include "engine/dsp/Milliseconds.h"

namespace orv
{
void BypassSwitch::prepareChannels (std::span<DelayRing> rings, const PlaybackConfiguration& configuration)
{
    for (auto& ring : rings)
        ring.prepare (dryDelay, configuration.blockSize, 1);

    memoryOfRings = rings.empty() ? 0 : rings.front().getSize();

    dryGain.setLength (static_cast<float> (millisecondsToSamples (standardRampMs, configuration.sampleRate)));
}

void BypassSwitch::resetChannels (std::span<DelayRing> rings)
{
    std::ranges::for_each (rings, &DelayRing::clear);
    dryGain.jumpTo (requestedDryGain.get());
    state = deriveState();
    samplesToWait = 0;
    leavingRest = false;
}

void BypassSwitch::captureChannels (std::span<DelayRing> rings, const float* const* inputs, int numSamples)
{
    beginBlock();

    if (state != State::processing)
    {
        for (auto& ring : rings)
            ring.write (*inputs++, numSamples);

        // Now that the rings may hold signal, the next silent block has to clear them again.
        ringsCleared = false;
    }
}

void BypassSwitch::skipCapture (std::span<DelayRing> rings)
{
    beginBlock();

    if (state != State::processing && ! std::exchange (ringsCleared, true))
        std::ranges::for_each (rings, &DelayRing::clearSamples);
}

void BypassSwitch::skipMix (int numSamples)
{
    if (state != State::processing)
        endBlock (numSamples);
}

void BypassSwitch::beginBlock()
{
    const bool wasAtRest = ! dryGain.isRunning();
    dryGain.setTarget (requestedDryGain.get());
    leavingRest = wasAtRest && dryGain.isRunning();

    // Only a fade from rest starts the wait; one turned round midway keeps what is left of it.
    if (leavingRest)
        samplesToWait = dryDelay;

    const auto previousState = std::exchange (state, deriveState());

    if (state != previousState && listener != nullptr)
        listener->bypassStateChanged();
}

void BypassSwitch::mixChannels (std::span<const DelayRing> rings, float* const* signals, int numSamples)
{
    if (state == State::processing)
        return;

    for (const auto& ring : rings)
    {
        float* signal = *signals++;

        if (state == State::bypassed)
        {
            ring.read (signal, dryDelay, numSamples);
            continue;
        }

        for (int i = 0; i < numSamples; ++i)
        {
            // Holds the starting gain during the wait: with 10 samples to wait, samples 0 to 9 use
            // step 0 and sample 10 uses step 1.
            const float gain = dryGain.getValueAfter (std::max (i + 1 - samplesToWait, 0));
            signal[i] = signal[i] * (1.0f - gain) + *ring.getRun (i - dryDelay) * gain;
        }
    }

    endBlock (numSamples);
}

void BypassSwitch::endBlock (int numSamples)
{
    // A wait can outlast the block: with 300 to go and 128 samples, 172 remain and the glide
    // stands still.
    const int waited = std::min (samplesToWait, numSamples);
    samplesToWait -= waited;
    dryGain.advance (numSamples - waited);
}

bool BypassSwitch::restsAt (float gain) const
{
    return ! dryGain.isRunning() && dryGain.getTarget() == gain && requestedDryGain.get() == gain;
}

BypassSwitch::State BypassSwitch::deriveState() const
{
    const bool towardsDry = dryGain.getTarget() == 1.0f;

    if (dryGain.isRunning())
        return towardsDry ? State::fadingToBypassed : State::fadingToProcessing;

    return towardsDry ? State::bypassed : State::processing;
}
} // namespace orv
