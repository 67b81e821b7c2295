#pragma once

#include "plugin/OrvAudioProcessor.h"

#include <gmock/gmock.h>

namespace orv::test
{
using namespace std::chrono_literals;

/** Delivers every message that is waiting for the message thread, which in a test is the main thread. */
void dispatchMessages();

/** Dispatches messages until the condition holds; false if it still does not when the limit has passed. */
bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds limit = 2min);

/** One instance, driven the way a format's wrapper drives it. */
class Track
{
public:
    Track() = default;
    Track (double sampleRate, int blockSize) { prepare (sampleRate, blockSize); }

    /** On a track of the given input, mono or stereo. */
    Track (double sampleRate, int blockSize, const juce::AudioChannelSet& input)
    {
        setInput (input);
        prepare (sampleRate, blockSize);
    }

    OrvAudioProcessor& processor() { return *plugin; }
    PluginInstance& instance() { return plugin->getPluginInstance(); }
    ParameterStore& store() { return instance().getParameterStore(); }
    OrvGlobalProcessor& global() { return plugin->getGlobalProcessor(); }

    /** The store of the given group, or else of the instance's own. */
    ParameterStore& groupStore (std::optional<int> groupId = std::nullopt);

    void prepare (double sampleRate, int blockSize);

    /** Takes effect when it is prepared next. Throws std::invalid_argument for a layout that it refuses. */
    void setInput (const juce::AudioChannelSet&);

    /** One block, in place. */
    void process (juce::AudioBuffer<float>&);

    /** Any length, in place, in blocks of the size last prepared for. */
    void processInBlocks (juce::AudioBuffer<float>&);

    juce::MemoryBlock save();
    void restore (const juce::MemoryBlock&);

private:
    std::unique_ptr<OrvAudioProcessor> plugin = OrvAudioProcessor::create();
    juce::MidiBuffer midi;
};

/** A fixture for tests whose timers tick only when told to. */
class Session : public testing::Test
{
protected:
    /** Lets the timers run for so long, delivering messages before and after. */
    void advance (std::chrono::milliseconds);

    /** Long enough for any change to have reached the audio, even with no blocks being played. */
    void settle() { advance (1500ms); }

private:
    ManualClock clock;
};

/** An empty folder in the test's temporary home. */
juce::File createScratchFolder();
} // namespace orv::test
