#pragma once

#include "core/instances/InstanceListView.h"
#include "engine/groups/InstanceGroup.h"

namespace orv
{
/** One instance's header, and below it the panels in the order in which the signal passes them. */
class OrvModulesComponent final : public juce::Component
{
public:
    OrvModulesComponent (PluginInstance&, InstanceListView&, InstanceGroupList&);

    void resized() override;
};
} // namespace orv
