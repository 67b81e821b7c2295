/*
 * Keeps one GroupListener per instance, whose cached group id is what members are counted and
 * listed by. A changed id, an added instance and a removed one all pass through
 * instanceGroupChanged(), which tells the listeners; the cache must be up to date before that
 * call. Separately, followSelectedInstance() moves the selected group along with the selected
 * instance.
 */
#include "ui/instances/UserInterfaceGroupManager.h"

// GCC does not see that juce::ListenerList unlinks its iterator again.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdangling-pointer")

namespace orv
{
namespace
{
constexpr int noGroup = 0;
}

/** Remembers which group one instance is in, and reports when that changes. */
class UserInterfaceGroupManager::GroupListener final : private AsyncParameterListener
{
public:
    GroupListener (UserInterfaceGroupManager& owner, PluginInstance& instanceToWatch)
        : AsyncParameterListener ({ parameters::groupId }),
          instance (instanceToWatch),
          manager (owner)
    {
        listenTo (instance.getParameterStore());
        groupId = readGroupId();
    }

    PluginInstance& instance;
    int groupId = noGroup;

private:
    int readGroupId() const { return instance.getParameterStore().getInt (parameters::groupId); }

    void handleAsyncParameterChange() override
    {
        // The new id is stored before the manager is told, because the manager counts by it.
        // Several writes that end at the old id report nothing.
        if (const auto oldGroupId = std::exchange (groupId, readGroupId()); oldGroupId != groupId)
            manager.instanceGroupChanged (instance, oldGroupId, groupId);

        // Comes after the report above. If the selected instance goes from group 1, which is
        // shown, to 3, it is first reported as removed from 1; then 3 is selected and its members
        // are named, this one included.
        if (&instance == &manager.selection.getSelectedInstance())
            manager.followSelectedInstance();
    }

    UserInterfaceGroupManager& manager;
};

UserInterfaceGroupManager::UserInterfaceGroupManager (PluginInstanceSelection& toFollow, InstanceGroupList& allGroups)
    : selection (toFollow),
      groups (allGroups)
{
    for (const auto& instance : selection.getList().getInstances())
        instanceAdded (instance.get());

    followSelectedInstance();
    selection.addListener (*this);
    selection.getList().addListener (*this);
}

UserInterfaceGroupManager::~UserInterfaceGroupManager()
{
    selection.getList().removeListener (*this);
    selection.removeListener (*this);
}

void UserInterfaceGroupManager::setSelectedGroup (int groupId)
{
    auto* group = groups.getGroup (groupId);

    if (group == nullptr || group == selectedGroup)
        return;

    selectedGroup = group;
    // Needs the new selectedGroup, by which it picks the members. Member listeners thus have the
    // new list before selectedGroupChanged() is called.
    refreshInstancesInSelectedGroup();
    selectedGroupListeners.call ([] (auto& listener) { listener.selectedGroupChanged(); });
}

int UserInterfaceGroupManager::getInstanceCount (int groupId) const
{
    // Ids that are no group, such as noGroup, count as empty even if an instance holds one.
    if (groups.getGroup (groupId) == nullptr)
        return 0;

    return static_cast<int> (std::ranges::count (groupListeners, groupId, &GroupListener::groupId));
}

void UserInterfaceGroupManager::refreshInstancesInSelectedGroup()
{
    memberListeners.call ([] (auto& listener) { listener.instancesInSelectedGroupCleared(); });

    for (const auto& member : groupListeners)
        if (member->groupId == getSelectedGroupId())
            memberListeners.call ([&] (auto& listener) { listener.instanceAddedToSelectedGroup (&member->instance); });
}

void UserInterfaceGroupManager::selectedInstanceChanged()
{
    followSelectedInstance();
}

void UserInterfaceGroupManager::followSelectedInstance()
{
    const auto groupId = selection.getSelectedInstance().getParameterStore().getInt (parameters::groupId);

    // Compares with the group last followed, not with the one selected. If 2 was followed and the
    // user picks 5, another instance in 2 leaves 5 selected, while one in 3 selects 3.
    if (std::exchange (followedGroupId, groupId) != groupId)
        setSelectedGroup (groupId);
}

void UserInterfaceGroupManager::instanceAdded (PluginInstance* instance)
{
    groupListeners.push_back (std::make_unique<GroupListener> (*this, *instance));
    instanceGroupChanged (*instance, noGroup, groupListeners.back()->groupId);
}

void UserInterfaceGroupManager::instanceRemoved (PluginInstance* instance)
{
    const auto place = std::ranges::find (groupListeners, instance, [] (auto& member) { return &member->instance; });

    if (place == groupListeners.end())
        return;

    const auto groupId = (*place)->groupId;
    // Erased before the report, so that the count no longer includes this instance. The id is
    // copied first, since erasing destroys its holder.
    groupListeners.erase (place);
    instanceGroupChanged (*instance, groupId, noGroup);
}

void UserInterfaceGroupManager::instanceGroupChanged (PluginInstance& instance, int oldGroupId, int newGroupId)
{
    const auto leftEmpty = groups.getGroup (oldGroupId) != nullptr && ! isGroupActive (oldGroupId);

    // The instance is already counted in its new group, so a count of 1 means that it is the first
    // there.
    if (leftEmpty || getInstanceCount (newGroupId) == 1)
        activeGroupsListeners.call ([] (auto& listener) { listener.activeGroupsChanged(); });

    if (oldGroupId == getSelectedGroupId())
        memberListeners.call ([&] (auto& listener) { listener.instanceRemovedFromSelectedGroup (&instance); });

    if (newGroupId == getSelectedGroupId())
        memberListeners.call ([&] (auto& listener) { listener.instanceAddedToSelectedGroup (&instance); });
}
} // namespace orv

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
