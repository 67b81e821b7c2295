/*
 * Convolves with the response target + share * wayBack, where the share falls from 1 to 0 over a
 * morph. setImpulseResponse() publishes a spectrum, and the audio side takes it when a block of
 * responseLength fills up, or in reset(). Skipped silence goes through advanceMorph() too, so a
 * morph keeps its pace.
 */
#include "engine/dsp/FftConvolver.h"

namespace orv
{
FftConvolver::FftConvolver (int numChannelsToUse) : numChannels (numChannelsToUse)
{
    prepare (responseLength);
    target = wayBack = overlapAdd.getTransform().makeSpectrum ({});
}

void FftConvolver::prepare (int granularity)
{
    overlapAdd.prepare (responseLength, granularity, numChannels);
    reset();
}

void FftConvolver::reset()
{
    takeNewResponse();
    // Cleared after the take, which would otherwise start a morph.
    stepsLeft = 0;
    overlapAdd.reset();
}

void FftConvolver::setImpulseResponse (std::span<const float> response)
{
    requested.publish ([&] (auto& slot) { slot = overlapAdd.getTransform().makeSpectrum (response); });
}

void FftConvolver::process (const float* input, float* output, int numSamples)
{
    overlapAdd.process (input, output, numSamples, [this] { return advanceMorph(); });
}

void FftConvolver::process (float* const* channels, int numSamples)
{
    process ({ channels, static_cast<size_t> (numChannels) }, numSamples);
}

void FftConvolver::process (std::span<float* const> channels, int numSamples)
{
    overlapAdd.processChannels (channels, numSamples, [this] { return advanceMorph(); });
}

void FftConvolver::skipSilence (int numSamples)
{
    overlapAdd.skipSilence (numSamples, [this] { advanceMorph(); });
}

void FftConvolver::takeNewResponse()
{
    auto* latest = requested.take();

    if (latest == nullptr)
        return;

    // Needed before stepsLeft is set anew. With 40 of 50 steps left the share is 0.8, and wayBack
    // becomes target + 0.8 * wayBack minus the new response, so the morph sets off from what
    // sounds now.
    const float shareLeft = getShareLeft();

    for (std::size_t i = 0; i < target.size(); ++i)
        wayBack[i] = target[i] + shareLeft * wayBack[i] - (*latest)[i];

    // The old spectrum's storage goes back through the slot, so nothing is freed here.
    target.swap (*latest);
    stepsLeft = morphSteps;
}

SpectrumBlend FftConvolver::advanceMorph()
{
    takeNewResponse();
    stepsLeft = std::max (stepsLeft - 1, 0);
    return { target.data(), wayBack.data(), getShareLeft() };
}
} // namespace orv
