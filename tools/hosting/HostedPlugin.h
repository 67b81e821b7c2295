#pragma once

#include "hosting/SavedState.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orv::hosting
{
enum class Pace
{
    live,
    offline
};

/** One instance from a built library, in whichever format that has: what a workstation puts on a track.

    Load it, restore its state, prepare it, then process. Message thread, except where noted.
*/
class HostedPlugin
{
public:
    /** Takes a VST 2.4 library or a VST3 bundle. Throws std::runtime_error if that gives no instance. */
    explicit HostedPlugin (const juce::File& library);

    juce::AudioPluginInstance& operator*() const { return *instance; }
    juce::AudioPluginInstance* operator->() const { return instance.get(); }

    void prepare (double sampleRate, int blockSize, Pace);

    /** Two channels of any length, in place, in blocks no larger than prepared for. One thread at a time. */
    void process (juce::AudioBuffer<float>&);

    /** Any thread, one at a time. */
    SavedState save() const;

    /** Any thread, one at a time. Only on the message thread does a VST3 host's copy of the parameters follow. */
    void restore (const SavedState&);

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer midi;
};
} // namespace orv::hosting
