#include "ui/instances/SelectionBasedPluginInstanceComponent.h"

namespace orv
{
SelectionBasedPluginInstanceComponent::SelectionBasedPluginInstanceComponent (PluginInstanceSelection& toFollow)
    : selection (toFollow)
{
    selection.addListener (*this);
}

SelectionBasedPluginInstanceComponent::~SelectionBasedPluginInstanceComponent()
{
    selection.removeListener (*this);
}

void SelectionBasedPluginInstanceComponent::resized()
{
    if (child != nullptr)
        child->setBounds (getLocalBounds());
}

void SelectionBasedPluginInstanceComponent::selectedInstanceChanged()
{
    removeAllChildren();
    child = createComponentForInstance (selection.getSelectedInstance());
    resized();
    addAndMakeVisible (*child);

    // Sliders made their value boxes before they had a parent to take the look from.
    child->sendLookAndFeelChange();
}
} // namespace orv
