/*
 * Holds back and turns down whichever of two channels is early or loud, in place. Parameter
 * changes become delay and gain targets for the two lines, and the bypasser mixes the untouched
 * input back in. For a given block the caller uses either applyOffset() or skipSilence(), and both
 * move the delay lines on by numSamples.
 */
#include "engine/path/InputOffset.h"

#include "engine/path/InputOffsetValue.h"

namespace orv
{
namespace
{
constexpr float glideMsPerSample = 3.0f;
} // namespace

InputOffset::InputOffset (ParameterStore& storeToUse)
    : AsyncParameterListener ({ parameters::gainOffset, parameters::delayOffset, parameters::inputOffsetBypass }),
      store (storeToUse)
{
    for (auto& line : delayLines)
    {
        line.setMaximumDelay (static_cast<float> (parameters::delayOffset.getMaximum()));
        line.setRampTimes (glideMsPerSample);
    }

    members.add (delayLines);
    members.add (bypasser);
    listenTo (store);
}

void InputOffset::prepare()
{
    members.setConfigurationAll (getConfiguration());
    members.prepareAll();
    // The parameters are read before the reset, so that it finds the present offsets and not
    // earlier ones.
    handleAsyncParameterChange();
    reset();
}

void InputOffset::handleAsyncParameterChange()
{
    const auto value = InputOffsetValue::readFrom (store);

    // With offsets of +6 dB and -2 ms, the left channel is turned down by 6 dB without delay, and
    // the right one is delayed by 2 ms at full gain.
    for (int channel : { 0, 1 })
        delayLines[channel].setDelayAndGain (value.getDelayMs (channel), value.getGain (channel));

    bypasser.setBypassed (store.getBool (parameters::inputOffsetBypass));
}

void InputOffset::applyOffset (juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (bypasser.isFullyBypassed())
    {
        // The lines go on listening, so that the stage comes back with the recent past rather than with a gap.
        for (int channel : { 0, 1 })
            delayLines[channel].skip (buffer.getReadPointer (channel), numSamples);

        return;
    }

    // The lines overwrite the buffer below, so the dry signal has to be kept first.
    bypasser.captureDry (buffer, numSamples);

    for (int channel : { 0, 1 })
    {
        auto* samples = buffer.getWritePointer (channel);
        delayLines[channel].readDelayed (samples, samples, numSamples);
        delayLines[channel].getGainRamp().applyTo (samples, numSamples);
    }

    bypasser.mixDry (buffer, numSamples);
}

void InputOffset::skipSilence (int numSamples)
{
    // Read once, so that capture and mix are skipped as a pair even if the bypass state changes in
    // between.
    const bool fullyBypassed = bypasser.isFullyBypassed();

    if (! fullyBypassed)
        bypasser.skipCapture();

    for (auto& line : delayLines)
        line.skipSilence (numSamples);

    if (! fullyBypassed)
        bypasser.skipMix (numSamples);
}
} // namespace orv
