#pragma once

#include <juce_core/juce_core.h>

namespace orv
{
/** What all instances of a process share, as far as the core needs to know it. The engine supplies the rest. */
class GlobalPluginProcessor
{
public:
    virtual ~GlobalPluginProcessor() = default;

    /** Under the control lock. Both do nothing for an id that names no group. */
    virtual void writeGroupState (juce::OutputStream&, int groupId) = 0;
    virtual void readGroupState (juce::InputStream&, int groupId) = 0;
};
} // namespace orv
