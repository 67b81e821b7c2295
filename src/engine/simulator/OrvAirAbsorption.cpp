#include "engine/simulator/OrvAirAbsorption.h"

#include "engine/dsp/VectorOperations.h"

namespace orv
{
namespace
{
/** A little under the speed of sound; the amount's scale was voiced with it. */
constexpr double metresPerSecondOfDelay = 330.0;
} // namespace

void AirAbsorptionFilter::prepare (const PlaybackConfiguration& configuration)
{
    convolver.prepare (configuration.blockSize);
    bypasser.prepare (configuration);
}

void AirAbsorptionFilter::reset()
{
    convolver.reset();
    bypasser.reset();
}

void AirAbsorptionFilter::process (float* samples, int numSamples)
{
    bypasser.captureDry (samples, numSamples);

    if (bypasser.getState() != SingleChannelBypasser::State::bypassed)
        convolver.process (samples, samples, numSamples);

    bypasser.mixDry (samples, numSamples);
}

void AirAbsorptionFilter::skipSilence (int numSamples)
{
    bypasser.skipCapture();

    if (bypasser.getState() != SingleChannelBypasser::State::bypassed)
        convolver.skipSilence (numSamples);

    bypasser.skipMix (numSamples);
}

void AirAbsorptionFilter::bypassStateChanged()
{
    // It still holds the moment at which it was switched off.
    if (bypasser.getState() == SingleChannelBypasser::State::fadingToProcessing && bypasser.isLeavingRest())
        convolver.reset();
}

//======================================================================================================================
void OrvAirAbsorption::prepare()
{
    for (auto& filter : filters)
        filter.prepare (getConfiguration());
}

void OrvAirAbsorption::reset()
{
    std::ranges::for_each (filters, &AirAbsorptionFilter::reset);
}

AirAbsorptionFilter::Response OrvAirAbsorption::design (const FrequencyResponse& wanted)
{
    constexpr auto length = FftConvolver::responseLength;
    std::array<std::complex<float>, length / 2 + 1> bins;

    for (int k = 0; auto& bin : bins)
        bin = wanted.getGain (static_cast<float> (k++) * static_cast<float> (getConfiguration().sampleRate) / length);

    AirAbsorptionFilter::Response response;
    designTransform.inverse (bins, response);
    std::rotate (response.begin(), response.begin() + length / 2, response.end());
    vectors::applyHammingWindow (response);
    return response;
}

void OrvAirAbsorption::renderFrameUpdated (const RenderFrame& frame)
{
    if (! frame.airAbsorption.off)
    {
        const auto sampleRate = getConfiguration().sampleRate;
        const auto metres = frame.getMinimumDirectDelaySamples (sampleRate) * metresPerSecondOfDelay / sampleRate;
        const AirAbsorptionFrequencyResponse air (frame.airAbsorption.getEffectiveDistance (metres));
        const auto response = design (air);

        for (auto& filter : filters)
            filter.setResponse (response);
    }

    for (auto& filter : filters)
        filter.setBypassed (frame.airAbsorption.off);
}

void OrvAirAbsorption::process (juce::AudioBuffer<float>& input, [[maybe_unused]] juce::AudioBuffer<float>& output,
                                int numSamples)
{
    jassert (&input == &output);

    for (int channel = 0; auto& filter : filters)
        filter.process (input.getWritePointer (channel++), numSamples);
}

void OrvAirAbsorption::skipSilence (int numSamples)
{
    for (auto& filter : filters)
        filter.skipSilence (numSamples);
}
} // namespace orv
