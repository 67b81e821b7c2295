#pragma once

#include "ui/instances/UserInterfaceGroupManager.h"

namespace orv
{
/** Follows some parameters of whichever group is selected: the handler is called after a write to one of them, and at
    once when another group is selected. It is not called for the first group; the owner shows that itself.
*/
class SelectedGroupWatcher final : private UserInterfaceGroupManager::SelectedGroupListener
{
public:
    SelectedGroupWatcher (UserInterfaceGroupManager& groupManager, std::initializer_list<ParameterDescriptor> watched,
                          std::function<void()> handler)
        : manager (groupManager),
          onChange (std::move (handler)),
          watcher (group->getParameterStore(), watched, [this] { onChange(); })
    {
        manager.addSelectedGroupListener (*this);
    }

    ~SelectedGroupWatcher() override { manager.removeSelectedGroupListener (*this); }

    /** The group being shown. It changes just before the handler is called for a new group. */
    InstanceGroup& getGroup() const { return *group; }
    ParameterStore& getStore() const { return group->getParameterStore(); }

private:
    void selectedGroupChanged() override
    {
        watcher.stopListeningTo (getStore());
        group = &manager.getSelectedGroup();
        watcher.listenTo (getStore());
        onChange();
    }

    UserInterfaceGroupManager& manager;
    InstanceGroup* group = &manager.getSelectedGroup();
    const std::function<void()> onChange;
    ParameterWatcher watcher;
};
} // namespace orv
