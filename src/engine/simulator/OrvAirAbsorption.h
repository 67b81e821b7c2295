#pragma once

#include "engine/dsp/Bypasser.h"
#include "engine/dsp/Fft.h"
#include "engine/dsp/FftConvolver.h"
#include "engine/simulator/AirAbsorptionFrequencyResponse.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** Dulls both input channels by the way to the nearest capsule, through one linear-phase filter, or past it and just
    as late. All of the plug-in's latency arises here.

    The two channels go through the filter in step, with one response and one morph, so that two channels that are
    alike stay alike to the bit.
*/
class OrvAirAbsorption final : public AudioProcessingComponent,
                               public RoomRenderComponent,
                               private BypassSwitch::Listener
{
public:
    using Response = std::array<float, FftConvolver::responseLength>;

    OrvAirAbsorption() { bypasser.setListener (this); }

    void prepare() override;
    void reset() override;
    void renderFrameUpdated (const RenderFrame&) override;

    /** In place only. */
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;

    /** Audio thread, in place of process() once a silence has lasted getMemorySamples(). */
    void skipSilence (int numSamples);

    int getMemorySamples() const { return 3 * FftConvolver::responseLength + bypasser.getMemorySamples(); }

private:
    static_assert (FftConvolver::responseLength + FftConvolver::responseLength / 2 == reportedLatencySamples);

    /** By frequency sampling and a Hamming window, centred in its length. */
    Response design (const FrequencyResponse&);

    void bypassStateChanged() override;

    FftRealTransform designTransform { FftConvolver::responseLength };
    FftConvolver convolver { 2 };
    Bypasser bypasser { reportedLatencySamples };
};
} // namespace orv
