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
    void reset() override;
    void catchUp() override;

private:
    void handleAsyncParameterChange() override;

    /** Whether this block is silent, and comes after a silence long enough that nothing is left to hear. */
    bool continuesSilence (const juce::AudioBuffer<float>&, int numSamples);

    /** What process() does to a block of such silence, without the work: the output is zeros, and every ramp, fade,
        hand-over and wandering response moves on as it would have.
    */
    void skipSilence (juce::AudioBuffer<float>& output, int numSamples);

    int getMemorySamples() const;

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
    int silentSamples = 0; ///< Of input, up to now; counted only as far as it matters.
};
} // namespace orv
