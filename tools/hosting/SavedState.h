#pragma once

#include "core/parameters/ParameterMap.h"
#include "core/parameters/Parameters.h"

namespace orv::hosting
{
/** An instance's state chunk, taken apart. Short of the editor, it is the one way to a name, a seat or a room. */
class SavedState
{
public:
    explicit SavedState (const juce::MemoryBlock& chunk);
    juce::MemoryBlock toChunk() const;

    /** A parameter of the instance or of its group. Both throw std::out_of_range if the chunk does not hold it. */
    juce::var& operator[] (const ParameterDescriptor&);
    const juce::var& operator[] (const ParameterDescriptor&) const;

private:
    int magic = 0;
    ParameterMap ofInstance, ofGroup;
};
} // namespace orv::hosting
