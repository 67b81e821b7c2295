#pragma once

#include "core/metering/Levels.h"
#include "engine/path/InputOffset.h"
#include "engine/path/InputOffsetDetector.h"
#include "engine/path/OutputGain.h"
#include "engine/simulator/RoomSimulator.h"

namespace orv
{
/** Makes a mono input into two equal channels. */
class StereoChannelConverter final : public AudioProcessingComponent
{
public:
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;
};

/** All of one instance's audio:

        input -+- input offset -+- room simulator -+- output gain -+- output, meters
               |                +--- prelisten ----+               |
               +-------------------- bypass -----------------------+

    Built, prepared, reset and destroyed under the control lock.
*/
class OrvAudioSignalPath final : public AudioProcessingComponent, private AsyncParameterListener
{
public:
    OrvAudioSignalPath (ParameterStore&, OrvGlobalProcessor&);
    ~OrvAudioSignalPath() override;

    void prepare() override;
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;
    void reset() override { members.resetAll(); }
    void catchUp() override;

private:
    void handleAsyncParameterChange() override;

    ParameterStore& store;
    StereoChannelConverter channelConverter;
    Bypasser bypass;
    InputOffset inputOffset { store };
    InputOffsetDetector detector { store };
    Bypasser prelisten;
    RoomSimulator roomSimulator;
    OutputGain outputGain;
    LevelBroadcaster levels;
    AudioProcessingComponentList members;
};
} // namespace orv
