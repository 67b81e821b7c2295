#pragma once

#include "engine/groups/OrvGlobalProcessor.h"
#include "plugin/AudioProcessorAdapter.h"

namespace orv
{
/** The second layer: ties the instance to the others in its process, and saves and restores it with its group. */
class ServerBasedAudioProcessor : public AudioProcessorAdapter
{
public:
    ~ServerBasedAudioProcessor() override;

    OrvGlobalProcessor& getGlobalProcessor();

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

protected:
    /** Joins the registry. The function makes the global processor, if this is the first instance. */
    explicit ServerBasedAudioProcessor (const SortedPluginInstanceList::GlobalProcessorFactory&);

private:
    std::shared_ptr<SortedPluginInstanceList> registry;
};
} // namespace orv
