#pragma once

#include "core/instances/SoloManager.h"
#include "engine/groups/InstanceGroup.h"
#include "engine/groups/UninitializedInstanceManager.h"

namespace orv
{
/** Everything that the instances of a process share. The registry makes it for the first instance, and deletes it
    after the last; a new one starts from the defaults.
*/
class OrvGlobalProcessor final : public GlobalPluginProcessor
{
public:
    /** The function releases what the layers above have cached for the process. */
    OrvGlobalProcessor (SortedPluginInstanceList&, std::function<void()> onDeletion);
    ~OrvGlobalProcessor() override;

    SortedPluginInstanceList& getRegistry() { return registry; }
    OrvGlobalSettings& getGlobalSettings() { return settings; }
    SoloManager& getSoloManager() { return soloManager; }
    InstanceGroupList& getInstanceGroups() { return groups; }

    void writeGroupState (juce::OutputStream&, int groupId) override;
    void readGroupState (juce::InputStream&, int groupId) override;

private:
    SortedPluginInstanceList& registry;
    const std::function<void()> onDeletion;
    OrvGlobalSettings settings;
    SoloManager soloManager { registry };
    InstanceGroupList groups { settings };
    UninitializedInstanceManager placement { registry, groups.getGroup (1)->getParameterStore() };
};
} // namespace orv
