/*
 * Applies a gliding gain to samples, either in place or while mixing into a destination. Each
 * public method calls takeBlock() once, which moves the ramp on and returns the glide as it stood
 * before the block. That copy then decides between a loop with a gain for each sample and a
 * cheaper path for a settled gain.
 */
#include "engine/dsp/GainRamp.h"

#include "engine/dsp/VectorOperations.h"
#include "engine/dsp/WideDispatch.h"

namespace orv
{
namespace
{
void multiplyLoop (float* samples, Glide gain, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        samples[i] *= gain.getValueAfter (i + 1);
}

void addLoop (float* destination, const float* source, Glide gain, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        destination[i] += source[i] * gain.getValueAfter (i + 1);
}

void multiply (float* samples, const Glide& gain, int numSamples)
{
    // Tested first, because a glide towards 0 or 1 already has that target. A glide with 100
    // samples left reaches its target at index 99 and holds it for the rest of the block.
    if (gain.isRunning())
        dispatchWide<multiplyLoop> (samples, gain, numSamples);
    else if (gain.getTarget() == 0.0f)
        std::fill_n (samples, numSamples, 0.0f);
    else if (gain.getTarget() != 1.0f)
        vectors::copyScaled (samples, samples, gain.getTarget(), numSamples);
}
} // namespace

void GainRamp::applyTo (float* samples, int numSamples)
{
    multiply (samples, takeBlock (numSamples), numSamples);
}

void GainRamp::applyToBuffer (juce::AudioBuffer<float>& buffer, int numSamples)
{
    // Taken once for the whole buffer: a call for each channel would move the ramp on several
    // times.
    const auto gain = takeBlock (numSamples);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        multiply (buffer.getWritePointer (channel), gain, numSamples);
}

void GainRamp::addScaled (float* destination, const float* source, int numSamples)
{
    const auto gain = takeBlock (numSamples);

    if (gain.isRunning())
        dispatchWide<addLoop> (destination, source, gain, numSamples);
    else if (gain.getTarget() != 0.0f)
        vectors::addScaled (destination, source, gain.getTarget(), numSamples);
}
} // namespace orv
