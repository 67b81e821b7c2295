#pragma once

#include "core/instances/InstanceListView.h"
#include "core/parameters/AsyncParameterListener.h"
#include "ui/instances/InstanceSwitches.h"

namespace orv
{
/** The keys above the list. Each is lit while it is lit in any row, and a click sets or clears it in all of them. */
class OrvListGlobalControls final : public juce::Component, private PluginInstanceDatabase::Listener
{
public:
    explicit OrvListGlobalControls (InstanceListView&);
    ~OrvListGlobalControls() override;

    void resized() override;

private:
    void instanceAdded (PluginInstance*) override;
    void instanceRemoved (PluginInstance*) override;

    void setOnAllInstances (const ParameterDescriptor&, bool value);
    bool isSetOnAnyInstance (const ParameterDescriptor&, bool value) const;
    void showValues();

    InstanceListView& instances;
    InstanceSwitches switches { *this };
    ParameterWatcher watcher { { parameters::solo, parameters::mute, parameters::bypass }, [this] { showValues(); } };
};
} // namespace orv
