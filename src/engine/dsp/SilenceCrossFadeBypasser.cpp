/*
 * Moves one gain level linearly between 0 and fadeLength and scales the output by it. Both threads
 * meet in the atomic request: setSilent() changes it on the control thread, and beginBlock() turns
 * it and the level into the state for one block. applyFade() or advanceFade() then moves the level
 * under that state. Once the level is 0, the audio side answers a request for silence by swapping
 * in the grant.
 */
#include "engine/dsp/SilenceCrossFadeBypasser.h"

#include "engine/dsp/Milliseconds.h"

namespace orv
{
void SilenceCrossFadeBypasser::prepare()
{
    fadeLength = millisecondsToSamples (standardRampMs, getConfiguration().sampleRate);
    reset();
}

void SilenceCrossFadeBypasser::reset()
{
    level = request.load() == Request::sound ? fadeLength : 0;
    beginBlock();
}

void SilenceCrossFadeBypasser::setSilent (bool shouldBeSilent)
{
    // Replaces only a request for sound, so that asking for silence twice does not take back a
    // grant already given.
    if (shouldBeSilent)
        replaceRequest (Request::sound, Request::silence);
    else
        request.store (Request::sound, std::memory_order_release);
}

SilenceCrossFadeBypasser::State SilenceCrossFadeBypasser::beginBlock()
{
    const auto current = request.load (std::memory_order_acquire);

    if (current == Request::sound)
        return state = level < fadeLength ? State::fadingIn : State::passing;

    // Covers silence asked for while the level is already 0, as after reset(), when no fade is
    // left whose end would grant it.
    if (current == Request::silence && level == 0)
        replaceRequest (Request::silence, Request::silenceGranted);

    return state = level > 0 ? State::fadingOut : State::silent;
}

int SilenceCrossFadeBypasser::getLevelAfter (int numSamples) const
{
    const int direction = state == State::fadingIn ? 1 : -1;
    return std::clamp (level + direction * numSamples, 0, fadeLength);
}

void SilenceCrossFadeBypasser::applyFade (juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (state == State::passing)
        return;

    for (int channel = 0; channel < std::min (getConfiguration().numOutputs, buffer.getNumChannels()); ++channel)
    {
        float* samples = buffer.getWritePointer (channel);
        // When fading out from level 100 in a block of 256, 100 samples are scaled and 156
        // cleared. When silent the level is 0, so the whole block is cleared.
        const int numAudible = state == State::fadingIn ? numSamples : std::min (level, numSamples);

        for (int i = 0; i < numAudible; ++i)
            samples[i] *= static_cast<float> (getLevelAfter (i)) / static_cast<float> (fadeLength);

        std::fill (samples + numAudible, samples + numSamples, 0.0f);
    }

    // The level moves only after the last channel, so that they all get the same ramp.
    advanceFade (numSamples);
}

void SilenceCrossFadeBypasser::advanceFade (int numSamples)
{
    if (state == State::passing)
        return;

    level = getLevelAfter (numSamples);

    if (state == State::fadingOut && level == 0)
        replaceRequest (Request::silence, Request::silenceGranted);
}

void SilenceCrossFadeBypasser::replaceRequest (Request expected, Request replacement)
{
    // If the request is no longer the expected one, the exchange fails and the newer request
    // stands.
    request.compare_exchange_strong (expected, replacement, std::memory_order_acq_rel);
}
} // namespace orv
