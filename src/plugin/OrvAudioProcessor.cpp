/*
 * Assembles the complete processor in two stages. The constructor joins the registry through its
 * base class and then gives the signal path its component; create() wraps that in the control lock
 * and reports the latency once the lock is gone.
 */
#include "plugin/OrvAudioProcessor.h"

#include "core/threads/ControlLock.h"
#include "engine/path/OrvAudioSignalPath.h"
#include "ui/OrvUserInterface.h"
#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
std::unique_ptr<GlobalPluginProcessor> createGlobalProcessor (SortedPluginInstanceList& registry)
{
    return std::make_unique<OrvGlobalProcessor> (registry, OrvLookAndFeel::releaseSharedResources);
}
} // namespace

std::unique_ptr<OrvAudioProcessor> OrvAudioProcessor::create()
{
    std::unique_ptr<OrvAudioProcessor> processor;

    {
        // No timer fires into a processor that is half built.
        const ScopedControlLock creationLock;
        processor.reset (new OrvAudioProcessor());
    }

    auto& host = processor->getPluginInstance().getProcessorHandle();
    host.setLatencySamples (reportedLatencySamples);
    host.updateHostDisplay();
    return processor;
}

OrvAudioProcessor::OrvAudioProcessor() : ServerBasedAudioProcessor (createGlobalProcessor)
{
    // This relies on the base constructor having joined the registry, since getGlobalProcessor()
    // reads from it.
    signalPath.setComponent (
        std::make_unique<OrvAudioSignalPath> (instance->getParameterStore(), getGlobalProcessor()));
}

juce::AudioProcessorEditor* OrvAudioProcessor::createEditor()
{
    return new OrvUserInterface (*this, getPluginInstance(), getGlobalProcessor());
}
} // namespace orv
