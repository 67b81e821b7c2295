#pragma once

#include "core/instances/PluginInstance.h"
#include "engine/path/AudioSignalPath.h"
#include "engine/path/InputHistory.h"

namespace orv
{
/** The first of the processor's three layers: turns the host's callbacks into calls on the instance's signal path,
    and decides when that path has to be prepared again.
*/
class AudioProcessorAdapter : public juce::AudioProcessor
{
public:
    PluginInstance& getPluginInstance() { return *instance; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void reset() override;
    void numChannelsChanged() override;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    const juce::String getName() const override { return "Orvanta 2"; }
    double getTailLengthSeconds() const override { return instance->getProcessorHandle().getTailLengthSeconds(); }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    // Presets are files of our own.
    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    const juce::String getInputChannelName (int index) const override { return getChannelName (index); }
    const juce::String getOutputChannelName (int index) const override { return getChannelName (index); }
    bool isInputChannelStereoPair (int) const override { return getTotalNumInputChannels() == 2; }
    bool isOutputChannelStereoPair (int) const override { return getTotalNumOutputChannels() == 2; }

protected:
    AudioProcessorAdapter();

    const std::shared_ptr<PluginInstance> instance = std::make_shared<PluginInstance> (*this);
    AudioSignalPath signalPath { instance->getProcessorHandle() };

private:
    static constexpr int numOutputs = 2;

    static juce::String getChannelName (int index) { return "Channel " + juce::String (index + 1); }

    /** Notes the present channel counts and the given wishes. The block size never shrinks. */
    PlaybackConfiguration updateDesiredConfiguration (std::optional<int> sampleRate, int blockSize);
    void initialiseAsync (int blockSize);
    void forgetRecentInput();

    juce::CriticalSection desiredLock;
    PlaybackConfiguration desired;
    std::array<InputHistory, numOutputs> recentInput;
};
} // namespace orv
