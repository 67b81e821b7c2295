#pragma once

#include "core/instances/GlobalPluginProcessor.h"
#include "core/instances/PluginInstance.h"

namespace orv
{
/** What the host keeps of an instance in its project: four magic bytes, the instance's parameter map, and the map of
    its group. Every member of a group carries the whole group, so any one of them can bring it back. Any thread.
*/
class HostStateChunk
{
public:
    HostStateChunk (PluginInstance&, GlobalPluginProcessor&);

    void write (juce::OutputStream&) const;

    /** Applies as much as is sound. A chunk that is not ours changes nothing. */
    void read (juce::InputStream&);

private:
    /** True if a group's map can be expected next. */
    bool readInstanceState (juce::InputStream&);

    PluginInstance& instance;
    GlobalPluginProcessor& globalProcessor;
};
} // namespace orv
