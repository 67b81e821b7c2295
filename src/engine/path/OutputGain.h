#pragma once

#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/GainRamp.h"
#include "engine/groups/GroupFollower.h"
#include "engine/groups/OrvGlobalProcessor.h"

namespace orv
{
/** The level at which an instance leaves: its own gain, its group's, mute, and everybody's solo, in one ramp. */
class OutputGain final : public AudioProcessingComponent, private AsyncParameterListener, private SoloManager::Listener
{
public:
    OutputGain (ParameterStore&, OrvGlobalProcessor&);
    ~OutputGain() override;

    void prepare() override { ramp.prepare (getConfiguration().sampleRate); }
    void reset() override { ramp.jumpToTarget(); }
    void catchUp() override;

    /** Audio thread, in place. */
    void applyGain (juce::AudioBuffer<float>& buffer, int numSamples) { ramp.applyToBuffer (buffer, numSamples); }

    /** Audio thread, in place of applyGain() on silence. */
    void skipSilence (int numSamples) { ramp.takeBlock (numSamples); }

private:
    void handleAsyncParameterChange() override;
    void soloStateChanged() override { handleAsyncParameterChange(); }

    ParameterStore& store;
    SoloManager& soloManager;
    GroupFollower group;
    GainRamp ramp;
};
} // namespace orv
