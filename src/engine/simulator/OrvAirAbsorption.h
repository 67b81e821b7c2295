#pragma once

#include "engine/dsp/Bypasser.h"
#include "engine/dsp/Fft.h"
#include "engine/dsp/FftConvolver.h"
#include "engine/simulator/AirAbsorptionFrequencyResponse.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** One channel through a linear-phase filter, or past it and just as late. */
class AirAbsorptionFilter final : private SingleChannelBypasser::Listener
{
public:
    using Response = std::array<float, FftConvolver::responseLength>;

    AirAbsorptionFilter() { bypasser.setListener (this); }

    void prepare (const PlaybackConfiguration&);
    void reset();

    void setResponse (const Response& response) { convolver.setImpulseResponse (response); }
    void setBypassed (bool bypassed) { bypasser.setBypassed (bypassed); }

    /** Audio thread, in place. */
    void process (float* samples, int numSamples);

    /** Audio thread, in place of process() once a silence has lasted getMemorySamples(). */
    void skipSilence (int numSamples);

    int getMemorySamples() const { return 3 * FftConvolver::responseLength + bypasser.getMemorySamples(); }

private:
    static_assert (FftConvolver::responseLength + FftConvolver::responseLength / 2 == reportedLatencySamples);

    void bypassStateChanged() override;

    FftConvolver convolver;
    SingleChannelBypasser bypasser { reportedLatencySamples };
};

/** Dulls both input channels by the way to the nearest capsule. All of the plug-in's latency arises here. */
class OrvAirAbsorption final : public AudioProcessingComponent, public RoomRenderComponent
{
public:
    void prepare() override;
    void reset() override;
    void renderFrameUpdated (const RenderFrame&) override;

    /** In place only. */
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;

    void skipSilence (int numSamples);
    int getMemorySamples() const { return filters[0].getMemorySamples(); }

private:
    /** By frequency sampling and a Hamming window, centred in its length. */
    AirAbsorptionFilter::Response design (const FrequencyResponse&);

    FftRealTransform designTransform { FftConvolver::responseLength };
    std::array<AirAbsorptionFilter, 2> filters;
};
} // namespace orv
