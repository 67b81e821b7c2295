#pragma once

#include "core/parameters/ParameterDescriptor.h"

#include <vector>

namespace orv
{
/** Parameter values on their way into or out of a project or a preset.

    Stored as a count and that many pairs of id and value: little-endian int32s, and JUCE's stream form of a var.
*/
struct ParameterMap
{
    struct Entry
    {
        ParameterId id;
        juce::var value;
    };

    /** Trusts nothing. A value that makes no sense is left out; where the data ends early, so does the map. */
    static ParameterMap readFromStream (juce::InputStream&);
    void writeToStream (juce::OutputStream&) const;

    /** Takes a parameter out of the map and returns its value: void if it was not there. */
    juce::var remove (const ParameterDescriptor&);

    std::vector<Entry> entries;
    bool wasCutShort = false;
};
} // namespace orv
