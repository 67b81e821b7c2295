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
          watcher (*store, watched, [this] { onChange(); })
    {
        manager.addSelectedGroupListener (*this);
    }

    ~SelectedGroupWatcher() override { manager.removeSelectedGroupListener (*this); }

    /** The store being shown. It changes just before the handler is called for a new group. */
    ParameterStore& getStore() const { return *store; }

private:
    void selectedGroupChanged() override
    {
        watcher.stopListeningTo (*store);
        store = &manager.getSelectedGroup().getParameterStore();
        watcher.listenTo (*store);
        onChange();
    }

    UserInterfaceGroupManager& manager;
    ParameterStore* store = &manager.getSelectedGroup().getParameterStore();
    const std::function<void()> onChange;
    ParameterWatcher watcher;
};
} // namespace orv
