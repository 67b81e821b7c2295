#pragma once

#include "core/PlaybackConfiguration.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <vector>

namespace orv
{
/** A block of the audio path. Its owner calls setConfiguration() and prepare(), then process() block by block, and
    reset() whenever playback starts afresh. Only process() runs on the audio thread, and never beside the others.
*/
class AudioProcessingComponent
{
public:
    virtual ~AudioProcessingComponent() = default;

    void setConfiguration (const PlaybackConfiguration& newConfiguration) { configuration = newConfiguration; }
    const PlaybackConfiguration& getConfiguration() const { return configuration; }

    /** Sets up for the configuration. May allocate. */
    virtual void prepare() {}

    /** Never allocates and never waits. Input and output are often the same buffer. */
    virtual void process (juce::AudioBuffer<float>& /*input*/, juce::AudioBuffer<float>& /*output*/, int /*numSamples*/)
    {
    }

    /** Forgets the signal so far: delays empty, ramps and fades at their targets. Does not allocate. */
    virtual void reset() {}

    /** Offline, between blocks: takes up now whatever the timers would bring later. May wait and allocate. */
    virtual void catchUp() {}

private:
    PlaybackConfiguration configuration;
};

/** The member blocks of a component, in the order in which it configures, prepares and resets them. */
class AudioProcessingComponentList
{
public:
    void add (AudioProcessingComponent& component)
    {
        if (std::ranges::find (components, &component) == components.end())
            components.push_back (&component);
    }

    void setConfigurationAll (const PlaybackConfiguration& configuration)
    {
        for (auto* component : components)
            component->setConfiguration (configuration);
    }

    void prepareAll() { std::ranges::for_each (components, &AudioProcessingComponent::prepare); }
    void resetAll() { std::ranges::for_each (components, &AudioProcessingComponent::reset); }
    void catchUpAll() { std::ranges::for_each (components, &AudioProcessingComponent::catchUp); }

private:
    std::vector<AudioProcessingComponent*> components;
};
} // namespace orv
