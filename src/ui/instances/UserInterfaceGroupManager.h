#pragma once

#include "core/instances/PluginInstanceSelection.h"
#include "core/parameters/AsyncParameterListener.h"
#include "engine/groups/InstanceGroup.h"

namespace orv
{
/** One editor's view of the eight groups: which is selected, and which instances each of them holds.

    The selected group follows the selected instance, but only when the group seen there changes: a group chosen by
    hand stays while the user goes through the instances of another. Message thread. Listeners are called newest
    first, and often from a timer, so they must not call the host.
*/
class UserInterfaceGroupManager final : private PluginInstanceSelection::Listener,
                                        private PluginInstanceDatabase::Listener
{
public:
    class SelectedGroupListener
    {
    public:
        virtual ~SelectedGroupListener() = default;
        virtual void selectedGroupChanged() = 0;
    };

    class ActiveGroupsListener
    {
    public:
        virtual ~ActiveGroupsListener() = default;

        /** A group has got its first instance or lost its last. */
        virtual void activeGroupsChanged() = 0;
    };

    class InstancesInSelectedGroupListener
    {
    public:
        virtual ~InstancesInSelectedGroupListener() = default;
        virtual void instancesInSelectedGroupCleared() = 0;
        virtual void instanceAddedToSelectedGroup (PluginInstance*) = 0;

        /** The instance may be gone once this has returned. */
        virtual void instanceRemovedFromSelectedGroup (PluginInstance*) = 0;
    };

    UserInterfaceGroupManager (PluginInstanceSelection&, InstanceGroupList&);
    ~UserInterfaceGroupManager() override;

    /** Ignores an id outside 1 to 8, so there always is a selected group. */
    void setSelectedGroup (int groupId);
    int getSelectedGroupId() const { return selectedGroup->getId(); }
    InstanceGroup& getSelectedGroup() const { return *selectedGroup; }
    InstanceGroupList& getGroups() const { return groups; }

    int getInstanceCount (int groupId) const;
    bool isGroupActive (int groupId) const { return getInstanceCount (groupId) > 0; }

    /** Tells the listeners to forget the members of the selected group, and then names each of them. */
    void refreshInstancesInSelectedGroup();

    void addSelectedGroupListener (SelectedGroupListener& l) { selectedGroupListeners.add (&l); }
    void removeSelectedGroupListener (SelectedGroupListener& l) { selectedGroupListeners.remove (&l); }
    void addActiveGroupsListener (ActiveGroupsListener& l) { activeGroupsListeners.add (&l); }
    void removeActiveGroupsListener (ActiveGroupsListener& l) { activeGroupsListeners.remove (&l); }
    void addInstancesInSelectedGroupListener (InstancesInSelectedGroupListener& l) { memberListeners.add (&l); }
    void removeInstancesInSelectedGroupListener (InstancesInSelectedGroupListener& l) { memberListeners.remove (&l); }

private:
    class GroupListener;

    void selectedInstanceChanged() override;
    void instanceAdded (PluginInstance*) override;
    void instanceRemoved (PluginInstance*) override;

    void followSelectedInstance();
    void instanceGroupChanged (PluginInstance&, int oldGroupId, int newGroupId);

    PluginInstanceSelection& selection;
    InstanceGroupList& groups;
    InstanceGroup* selectedGroup = groups.getGroup (1);
    int followedGroupId = 1; ///< The one last seen on the selected instance.
    std::vector<std::unique_ptr<GroupListener>> groupListeners;

    juce::ListenerList<SelectedGroupListener> selectedGroupListeners;
    juce::ListenerList<ActiveGroupsListener> activeGroupsListeners;
    juce::ListenerList<InstancesInSelectedGroupListener> memberListeners;
};
} // namespace orv
