/*
 * Filters the input in place by the air between the sources and the nearest capsule, or passes it
 * on unfiltered. A frame update turns the minimum direct delay into metres and designs a response
 * from them, which the convolver then applies. The bypasser keeps the dry signal and blends it in,
 * so in each block the capture comes before the filter and the mix after it.
 */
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
    sampleRate = configuration.sampleRate;
    mono = configuration.numInputs == 1;
    convolver.prepare (configuration.blockSize);
    rightFollowsLeft.setMemory (FftConvolver::memorySamples);
}

void AirAbsorptionFilter::design (double distanceMetres)
{
    convolver.setImpulseResponse (design (AirAbsorptionFrequencyResponse (distanceMetres)));
}

void AirAbsorptionFilter::process (float* const* channels, int numSamples)
{
    if (! mono)
    {
        convolver.process (channels, numSamples);
        return;
    }

    const auto length = static_cast<size_t> (numSamples);
    const bool alike = vectors::areBitIdentical ({ channels[0], length }, { channels[1], length });
    // Equal input alone does not decide the step: the right channel's past in the convolver
    // matters too once the two have differed.
    const auto step = rightFollowsLeft.next (alike, numSamples);

    if (step == RightFollowsLeft::Step::leftOnly)
    {
        // The right one would come out alike to the bit, as it went in.
        convolver.process ({ channels, 1 }, numSamples);
        std::copy_n (channels[0], numSamples, channels[1]);
        return;
    }

    // While only the left channel was filtered, the right one's state stood still. It takes over
    // the left one's first, or it would go on from an outdated past.
    if (step == RightFollowsLeft::Step::copyLeftThenBoth)
        convolver.copyChannel (0, 1);

    convolver.process (channels, numSamples);
}

AirAbsorptionFilter::Response AirAbsorptionFilter::design (const FrequencyResponse& wanted)
{
    constexpr auto length = FftConvolver::responseLength;
    std::array<std::complex<float>, length / 2 + 1> bins;

    // The bins run from 0 Hz to half the sample rate. At 48000 Hz and a length of 512, say, bin 2
    // lies at 187.5 Hz and bin 256 at 24000 Hz.
    for (int k = 0; auto& bin : bins)
        bin = wanted.getGain (static_cast<float> (k++) * static_cast<float> (sampleRate) / length);

    Response response;
    designTransform.inverse (bins, response);
    // Real bins give a response centred on sample 0, with its first half wrapped round to the end.
    // This moves the centre to the middle, in a length of 8 from index 0 to 4. It has to precede
    // the window, which is lowest at the ends and would otherwise weaken the peak.
    std::rotate (response.begin(), response.begin() + length / 2, response.end());
    vectors::applyHammingWindow (response);
    return response;
}

//======================================================================================================================
void OrvAirAbsorption::prepare()
{
    filter.prepare (getConfiguration());
    bypasser.setConfiguration (getConfiguration());
    bypasser.prepare();
}

void OrvAirAbsorption::reset()
{
    filter.reset();
    bypasser.reset();
}

void OrvAirAbsorption::bypassStateChanged()
{
    // It still holds the moment at which it was switched off.
    if (bypasser.getState() == BypassSwitch::State::fadingToProcessing && bypasser.isLeavingRest())
        filter.reset();
}

void OrvAirAbsorption::renderFrameUpdated (const RenderFrame& frame)
{
    if (! frame.airAbsorption.off)
    {
        const auto sampleRate = getConfiguration().sampleRate;
        // At 48000 Hz a delay of 480 samples, or 10 ms, gives 3.3 metres.
        const auto metres = frame.getMinimumDirectDelaySamples (sampleRate) * metresPerSecondOfDelay / sampleRate;
        filter.design (frame.airAbsorption.getEffectiveDistance (metres));
    }

    bypasser.setBypassed (frame.airAbsorption.off);
}

void OrvAirAbsorption::process (juce::AudioBuffer<float>& input, [[maybe_unused]] juce::AudioBuffer<float>& output,
                                int numSamples)
{
    jassert (&input == &output);
    // The filter overwrites the input, so the dry signal has to be taken first.
    bypasser.captureDry (input, numSamples);

    if (bypasser.getState() != BypassSwitch::State::bypassed)
        filter.process (input.getArrayOfWritePointers(), numSamples);

    bypasser.mixDry (input, numSamples);
}

void OrvAirAbsorption::skipSilence (int numSamples)
{
    bypasser.skipCapture();

    if (bypasser.getState() != BypassSwitch::State::bypassed)
        filter.skipSilence (numSamples);

    bypasser.skipMix (numSamples);
}
} // namespace orv
