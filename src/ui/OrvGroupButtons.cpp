/*
 * Keeps a row of numbered keys in step with the group manager. A click only passes the group to
 * the manager; the listener callbacks then run showGroups(), which reads the selection and the
 * active groups afresh.
 */
#include "ui/OrvGroupButtons.h"

namespace orv
{
OrvGroupButtons::OrvGroupButtons (UserInterfaceGroupManager& groupManager) : manager (groupManager)
{
    for (int groupId = 1; auto& button : buttons)
    {
        button.setButtonText (juce::String (groupId));
        button.onClick = [this, groupId] { manager.setSelectedGroup (groupId); };
        addAndMakeVisible (button);
        ++groupId;
    }

    showGroups();
    manager.addSelectedGroupListener (*this);
    manager.addActiveGroupsListener (*this);
}

OrvGroupButtons::~OrvGroupButtons()
{
    manager.removeActiveGroupsListener (*this);
    manager.removeSelectedGroupListener (*this);
}

void OrvGroupButtons::showGroups()
{
    for (int groupId = 1; auto& button : buttons)
    {
        // Without a notification the key's onClick does not run, so showing a selection does not
        // set it again.
        button.setToggleState (groupId == manager.getSelectedGroupId(), juce::dontSendNotification);
        button.setEnabled (manager.isGroupActive (groupId));
        ++groupId;
    }
}

void OrvGroupButtons::resized()
{
    auto area = getLocalBounds();

    for (auto& button : buttons)
        button.setBounds (area.removeFromLeft (getWidth() / InstanceGroupList::numGroups));
}
} // namespace orv
