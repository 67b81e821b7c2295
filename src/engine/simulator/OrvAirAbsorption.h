#pragma once

#include "engine/dsp/Bypasser.h"
#include "engine/dsp/Fft.h"
#include "engine/dsp/FftConvolver.h"
#include "engine/dsp/RightFollowsLeft.h"
#include "engine/simulator/AirAbsorptionFrequencyResponse.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** Both input channels through one linear-phase low-pass, designed from a distance. The channels go through it in
    step, with one response and one morph, so that two channels that are alike stay alike to the bit. On a mono track
    the two are alike until the input offset sets them apart, and while they are, only the left one is filtered.
*/
class AirAbsorptionFilter
{
public:
    using Response = std::array<float, FftConvolver::responseLength>;

    void prepare (const PlaybackConfiguration&);
    void reset()
    {
        convolver.reset();
        rightFollowsLeft.reset();
    }

    /** Control thread. The filter glides to the response over FftConvolver::morphSteps of its blocks. */
    void design (double distanceMetres);

    /** Audio thread, in place. */
    void process (float* const* channels, int numSamples);

    /** Audio thread, in place of process() once it has heard nothing but silence for longer than its response. */
    void skipSilence (int numSamples) { convolver.skipSilence (numSamples); }

private:
    static_assert (FftConvolver::responseLength + FftConvolver::responseLength / 2 == reportedLatencySamples);

    /** By frequency sampling and a Hamming window, centred in its length. */
    Response design (const FrequencyResponse&);

    int sampleRate = 0;
    bool mono = false; ///< The host's input has one channel, which arrives as two alike.
    FftRealTransform designTransform { FftConvolver::responseLength };
    FftConvolver convolver { 2 };
    RightFollowsLeft rightFollowsLeft; ///< On a mono track only.
};

/** Dulls both input channels by the way to the nearest capsule, or passes them by the filter just as late. All of the
    plug-in's latency arises here.
*/
class OrvAirAbsorption final : public AudioProcessingComponent,
                               public RoomRenderComponent,
                               private BypassSwitch::Listener
{
public:
    OrvAirAbsorption() { bypasser.setListener (this); }

    void prepare() override;
    void reset() override;
    void renderFrameUpdated (const RenderFrame&) override;

    /** In place only. */
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;

    /** Audio thread, in place of process() once a silence has lasted getMemorySamples(). */
    void skipSilence (int numSamples);

    int getMemorySamples() const { return FftConvolver::memorySamples + bypasser.getMemorySamples(); }

private:
    void bypassStateChanged() override;

    AirAbsorptionFilter filter;
    Bypasser bypasser { reportedLatencySamples };
};
} // namespace orv
