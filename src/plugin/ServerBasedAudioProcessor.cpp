/*
 * Ties one instance's lifetime to the shared registry, and passes host state through
 * HostStateChunk, which is given both the instance and the global processor. Construction joins
 * the registry; destruction undoes that in a fixed order.
 */
#include "plugin/ServerBasedAudioProcessor.h"

#include "core/state/HostStateChunk.h"
#include "core/threads/ControlLock.h"

namespace orv
{
ServerBasedAudioProcessor::ServerBasedAudioProcessor (const SortedPluginInstanceList::GlobalProcessorFactory& factory)
    : registry (SortedPluginInstanceList::getInstance (factory))
{
    instance->getParameterStore().registerHostParameters (*this);
    registry->addInstance (instance);
}

ServerBasedAudioProcessor::~ServerBasedAudioProcessor()
{
    // Both calls come before the lock below, so this destructor does not hold it while
    // finishInitialising() runs.
    instance->getProcessorHandle().detach();
    signalPath.finishInitialising();

    // The signal path listens to its group and to the solo manager, so it goes before they can.
    const ScopedControlLock lock;
    registry->removeInstance (*instance);
    signalPath.setComponent (nullptr);
    registry.reset();
}

OrvGlobalProcessor& ServerBasedAudioProcessor::getGlobalProcessor()
{
    // The cast needs every factory passed to the constructor to make an OrvGlobalProcessor.
    return static_cast<OrvGlobalProcessor&> (registry->getGlobalProcessor());
}

void ServerBasedAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::MemoryOutputStream stream (destData, false);
    HostStateChunk (*instance, getGlobalProcessor()).write (stream);
}

void ServerBasedAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    // The stream reads the host's memory in place, without a copy.
    juce::MemoryInputStream stream (data, static_cast<size_t> (sizeInBytes), false);
    HostStateChunk (*instance, getGlobalProcessor()).read (stream);
    signalPath.startAfreshOffline();
}
} // namespace orv
