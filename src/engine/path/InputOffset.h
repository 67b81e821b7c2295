#pragma once

#include "core/parameters/AsyncParameterListener.h"
#include "engine/dsp/Bypasser.h"
#include "engine/dsp/DelayLine.h"
#include "engine/dsp/StereoAudioProcessingComponent.h"

namespace orv
{
/** Evens out level and time between the two input channels, so that the sample library's own stereo position does
    not fight the one on our stage.
*/
class InputOffset final : public AudioProcessingComponent, private AsyncParameterListener
{
public:
    explicit InputOffset (ParameterStore&);

    void prepare() override;
    void reset() override { members.resetAll(); }
    void catchUp() override { deliverPendingChange(); }

    /** Audio thread, in place. */
    void applyOffset (juce::AudioBuffer<float>&, int numSamples);

    /** Audio thread, in place of applyOffset() once the input has been silent for getMemorySamples(). */
    void skipSilence (int numSamples);

    int getMemorySamples() const { return delayLines[0].getMemorySamples() + bypasser.getMemorySamples(); }

private:
    void handleAsyncParameterChange() override;

    ParameterStore& store;
    StereoAudioProcessingComponent<DelayLine> delayLines;
    Bypasser bypasser { 0 }; ///< This stage has no latency for the dry signal to match.
    AudioProcessingComponentList members;
};
} // namespace orv
