/*
 * Loads a plug-in through JUCE and treats the state of both formats alike, as the plug-in's own
 * raw chunk. save() fetches it from the VST3 component or through the VST 2.4 calls, and
 * SavedState takes it apart; restore() goes the other way, choosing its route by format and
 * thread. prepare() must come before process(), which cuts a buffer into blocks of the prepared
 * size.
 */
#include "hosting/HostedPlugin.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <public.sdk/source/common/memorystream.h>

namespace orv::hosting
{
namespace
{
// Lets each format look for plug-ins in the file and takes the first one found. The rate and block
// size given here only serve until prepare() sets the real ones. If creation fails, its own reason
// replaces the text in error.
std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& library)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    juce::OwnedArray<juce::PluginDescription> found;

    for (auto* format : formats.getFormats())
        format->findAllTypesForFile (found, library.getFullPathName());

    juce::String error = library.exists() ? "there is no plug-in in it" : "there is no such file";

    if (! found.isEmpty())
        if (auto instance = formats.createPluginInstance (*found.getFirst(), 44100.0, 512, error))
            return instance;

    throw std::runtime_error (("cannot load " + library.getFullPathName() + ": " + error).toStdString());
}

/** Null for VST 2.4. JUCE's own state calls keep to the message thread; not every host does. */
Steinberg::Vst::IComponent* getVst3Component (const juce::AudioPluginInstance& instance)
{
    struct Visitor : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Steinberg::Vst::IComponent* component = nullptr;
    } visitor;

    instance.getExtensions (visitor);
    return visitor.component;
}

/** The envelope in which JUCE's host keeps the state of a VST3. */
juce::MemoryBlock wrapForVst3 (const juce::MemoryBlock& chunk)
{
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (chunk.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (state, wrapped);
    return wrapped;
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& library) : instance (load (library)) {}

void HostedPlugin::prepare (double sampleRate, int blockSize, Pace pace)
{
    // Comes first, so that the pace is already known when the plug-in prepares.
    instance->setNonRealtime (pace == Pace::offline);
    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& buffer)
{
    for (int start = 0; start < buffer.getNumSamples(); start += instance->getBlockSize())
    {
        const auto length = std::min (instance->getBlockSize(), buffer.getNumSamples() - start);
        // Refers to the caller's samples, so the work is done in place. 1920 samples at a block
        // size of 512 go as 512, 512, 512 and 384.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        instance->processBlock (block, midi);
    }
}

SavedState HostedPlugin::save() const
{
    juce::MemoryBlock chunk;

    if (auto* component = getVst3Component (*instance))
    {
        Steinberg::MemoryStream stream;
        component->getState (&stream);
        // Copied, as the stream and its memory go at the end of this block.
        chunk.append (stream.getData(), static_cast<size_t> (stream.getSize()));
    }
    else
    {
        // False asks for the whole bank and not for one program; restore() has to pass the same.
        juce::VSTPluginFormat::getChunkData (instance.get(), chunk, false);
    }

    return SavedState (chunk);
}

void HostedPlugin::restore (const SavedState& state)
{
    auto chunk = state.toChunk();
    auto* component = getVst3Component (*instance);

    if (component == nullptr)
    {
        juce::VSTPluginFormat::setChunkData (instance.get(), chunk.getData(), static_cast<int> (chunk.getSize()),
                                             false);
    }
    else if (juce::MessageManager::existsAndIsCurrentThread())
    {
        // For a VST3, setStateInformation() expects JUCE's envelope and not the raw chunk.
        const auto wrapped = wrapForVst3 (chunk);
        instance->setStateInformation (wrapped.getData(), static_cast<int> (wrapped.getSize()));
    }
    else
    {
        // Reads straight from the chunk's memory, which therefore has to outlive the call.
        Steinberg::MemoryStream stream (chunk.getData(), static_cast<Steinberg::TSize> (chunk.getSize()));
        component->setState (&stream);
    }
}
} // namespace orv::hosting
