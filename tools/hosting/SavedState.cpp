/*
 * Reads a chunk as an integer and two parameter maps and writes them back in the same order, so
 * that a caller can change single values and keep the rest.
 */
#include "hosting/SavedState.h"

namespace orv::hosting
{
SavedState::SavedState (const juce::MemoryBlock& chunk)
{
    juce::MemoryInputStream stream (chunk, false);
    magic = stream.readInt();
    ofInstance = ParameterMap::readFromStream (stream);
    ofGroup = ParameterMap::readFromStream (stream);
}

juce::MemoryBlock SavedState::toChunk() const
{
    juce::MemoryOutputStream stream;
    stream.writeInt (magic);
    ofInstance.writeToStream (stream);
    ofGroup.writeToStream (stream);
    return stream.getMemoryBlock();
}

const juce::var& SavedState::operator[] (const ParameterDescriptor& parameter) const
{
    // The instance's map is searched first, so it wins if both hold the id.
    for (const auto* map : { &ofInstance, &ofGroup })
        for (const auto& entry : map->entries)
            if (entry.id == parameter.getId())
                return entry.value;

    throw std::out_of_range (std::string ("the plug-in's state lacks ") + parameter.getName());
}

juce::var& SavedState::operator[] (const ParameterDescriptor& parameter)
{
    // The cast only takes away the const that was added here to share the lookup.
    return const_cast<juce::var&> (std::as_const (*this)[parameter]);
}
} // namespace orv::hosting
