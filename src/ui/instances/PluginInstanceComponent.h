#pragma once

#include "core/instances/PluginInstance.h"

namespace orv
{
/** A component that shows one instance for the whole of its life. Whoever owns it deletes it no later than when the
    editor's InstanceListView reports the instance as removed.
*/
class PluginInstanceComponent : public juce::Component
{
public:
    explicit PluginInstanceComponent (PluginInstance& instanceToShow) : instance (instanceToShow) {}

    PluginInstance& getInstance() const { return instance; }

protected:
    PluginInstance& instance;
    ParameterStore& store = instance.getParameterStore();
};
} // namespace orv
