#include "ui/instances/OrvInstanceListHeaderComponent.h"

#include "engine/groups/InstanceGroup.h"

namespace orv
{
OrvInstanceListHeaderComponent::OrvInstanceListHeaderComponent (PluginInstance& instanceToShow)
    : InstanceStrip (instanceToShow)
{
    setName ("ORV Instance");
    setWantsKeyboardFocus (true);
    addMouseListener (&rowMouseListener, true);

    for (int groupId = 1; groupId <= InstanceGroupList::numGroups; ++groupId)
        groupBox.addItem (juce::String (groupId), groupId);

    groupBox.setTitle ("Group");
    groupBox.setWantsKeyboardFocus (false); // The arrow keys go through the instances, not through the groups.
    groupBox.onChange = [this] { writeGroup(); };
    addAndMakeVisible (groupBox);

    showGroup();
}

OrvInstanceListHeaderComponent::~OrvInstanceListHeaderComponent()
{
    // The group box closes its menu as it goes, and that sends mouse events.
    removeMouseListener (&rowMouseListener);
}

void OrvInstanceListHeaderComponent::showGroup()
{
    groupBox.setSelectedId (store.getInt (parameters::groupId), juce::dontSendNotification);
}

void OrvInstanceListHeaderComponent::writeGroup()
{
    const auto groupId = std::clamp (groupBox.getSelectedId(), 1, InstanceGroupList::numGroups);

    if (groupId != store.getInt (parameters::groupId))
        store.setValue (parameters::groupId, groupId);
}

void OrvInstanceListHeaderComponent::resized()
{
    layOutStrip (getWidth() - switches.mute.getWidth() - InstanceSwitches::keyPitch);
    groupBox.setBounds (switches.solo.getBounds().translated (-InstanceSwitches::keyPitch, 0));
    nameLabel.setBounds (nameLabel.getBounds().withRight (groupBox.getX()));
}

void OrvInstanceListHeaderComponent::RowMouseListener::mouseDown (const juce::MouseEvent& event)
{
    // The switches keep off the keyboard. A press anywhere on the row gives it to the list, whose arrow keys and
    // Return then go through the instances and rename them.
    if (! row.hasKeyboardFocus (true))
        row.grabKeyboardFocus();

    if (auto* rowHolder = row.getParentComponent())
        rowHolder->mouseDown (event);
}

void OrvInstanceListHeaderComponent::RowMouseListener::mouseDrag (const juce::MouseEvent& event)
{
    if (row.nameLabel.isBeingEdited() || ! event.mouseWasDraggedSinceMouseDown())
        return;

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (&row))
        container->startDragging ({}, &row, juce::ScaledImage(), false, nullptr, &event.source);
}

void OrvInstanceListHeaderComponent::RowMouseListener::mouseWheelMove (const juce::MouseEvent& event,
                                                                       const juce::MouseWheelDetails& wheel)
{
    // The other controls pass the wheel on by themselves.
    if (event.eventComponent == &row.nameLabel)
        row.mouseWheelMove (event.getEventRelativeTo (&row), wheel);
}
} // namespace orv
