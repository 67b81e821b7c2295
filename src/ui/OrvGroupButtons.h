#pragma once

#include "ui/instances/UserInterfaceGroupManager.h"
#include "ui/widgets/OrvButtons.h"

namespace orv
{
/** A key for each group. The selected group's is lit, and those of empty groups cannot be pressed. */
class OrvGroupButtons final : public juce::Component,
                              private UserInterfaceGroupManager::SelectedGroupListener,
                              private UserInterfaceGroupManager::ActiveGroupsListener
{
public:
    explicit OrvGroupButtons (UserInterfaceGroupManager&);
    ~OrvGroupButtons() override;

    void resized() override;

private:
    void selectedGroupChanged() override { showGroups(); }
    void activeGroupsChanged() override { showGroups(); }
    void showGroups();

    UserInterfaceGroupManager& manager;
    std::array<OrvButton, InstanceGroupList::numGroups> buttons;
};
} // namespace orv
