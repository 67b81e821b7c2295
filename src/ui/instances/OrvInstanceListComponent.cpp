/*
 * Keeps a list box in step with the instances and with the editor's selected one. When instances
 * come, go or move, or another is selected, showInstances() refreshes the rows and selects the
 * matching one. A row that the user selects goes the other way, through selectedRowsChanged() to
 * the selection. A drop only gives the dragged instance a new position, and the rows follow when
 * the new order is announced.
 */
#include "ui/instances/OrvInstanceListComponent.h"

#include "ui/instances/InstanceIdentity.h"
#include "ui/instances/OrvInstanceListHeaderComponent.h"
#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
using Row = OrvInstanceListHeaderComponent;

constexpr int heightOfRow = 30, insetDepth = 2;

void drawSelectionGlow (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    g.fillAll (colours::atAlpha (colour, 0.1f));

    // Three outlines, each one pixel further in and fainter than the last, make the glow fade
    // inwards.
    for (const auto alpha : { 0.4f, 0.25f, 0.1f })
    {
        g.setColour (colours::atAlpha (colour, alpha));
        g.drawRect (area);
        area.reduce (1, 1);
    }
}
} // namespace

OrvInstanceListComponent::OrvInstanceListComponent (PluginInstanceSelection& toFollow) : selection (toFollow)
{
    setRowHeight (heightOfRow);
    setOutlineThickness (insetDepth);
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setColour (outlineColourId, juce::Colours::transparentBlack);
    setModel (this);

    instances.addListener (*this);
    selection.addListener (*this);
    showInstances();
}

OrvInstanceListComponent::~OrvInstanceListComponent()
{
    selection.removeListener (*this);
    instances.removeListener (*this);
    // The model is a base that is destroyed before the list box, which must not be left pointing
    // to it.
    setModel (nullptr);
}

void OrvInstanceListComponent::showInstances()
{
    // Selecting a row below calls selectedRowsChanged(), which would write the row back to the
    // selection. The flag stops that, and gets its old value back on return.
    const juce::ScopedValueSetter showing (isShowingInstances, true);
    // Asked before the update, which may delete the row that has the keyboard. The selected row
    // then takes it over.
    const auto hadFocus = hasKeyboardFocus (true);

    updateContent();
    selectRow (instances.indexOf (&selection.getSelectedInstance()));

    if (auto* row = getComponentForRowNumber (getSelectedRow()); hadFocus && row != nullptr)
        if (row->isShowing() && ! row->hasKeyboardFocus (true))
            row->grabKeyboardFocus();
}

void OrvInstanceListComponent::selectedRowsChanged (int row)
{
    if (! isShowingInstances)
        selection.setSelectedInstance (instances.getPluginInstance (row));
}

void OrvInstanceListComponent::returnKeyPressed (int row)
{
    // A row that is scrolled out of view may have no component, and so no name to edit.
    scrollToEnsureRowIsOnscreen (row);

    if (auto* component = dynamic_cast<Row*> (getComponentForRowNumber (row)))
        component->editName();
}

juce::Component* OrvInstanceListComponent::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    // The list box hands over ownership of the old component, so it is deleted here unless it is
    // released again. The static cast holds because this method makes nothing but rows.
    std::unique_ptr<Row> component (static_cast<Row*> (existing));
    auto* instance = instances.getPluginInstance (row);

    if (instance == nullptr)
        return nullptr;

    // A row stays bound to the instance it was made for, so it is used again only for that one.
    if (component == nullptr || &component->getInstance() != instance)
        component = std::make_unique<Row> (*instance);

    component->setNumber (row + 1);
    return component.release();
}

bool OrvInstanceListComponent::isInterestedInDragSource (const SourceDetails& details)
{
    return dynamic_cast<Row*> (details.sourceComponent.get()) != nullptr;
}

void OrvInstanceListComponent::itemDropped (const SourceDetails& details)
{
    if (auto* dragged = dynamic_cast<Row*> (details.sourceComponent.get()))
    {
        const auto [x, y] = details.localPosition;
        const auto position = getPositionForInsertionAt (getInsertionIndexForPosition (x, y));

        // Dropping an instance where its position would stay the same changes nothing.
        if (position != dragged->getInstance().getPositionIndex())
            dragged->getInstance().setPositionIndex (position);
    }
}

// The row is the gap to insert at, counted from 0 above the first row. With four instances, 0
// gives the front, 4 the end, and 2 the position of the instance in row 1, just above the gap.
int OrvInstanceListComponent::getPositionForInsertionAt (int row) const
{
    if (row < 1)
        return PluginInstance::atFront;

    if (row >= instances.getNumPluginInstances())
        return PluginInstance::atEnd;

    // An instance that takes the position of another is sorted in after it.
    return instances.getPluginInstance (row - 1)->getPositionIndex();
}

void OrvInstanceListComponent::resized()
{
    ListBox::resized();

    // The first selection was made before the list had a height to scroll in.
    if (getSelectedRow() >= 0)
        scrollToEnsureRowIsOnscreen (getSelectedRow());
}

bool OrvInstanceListComponent::keyPressed (const juce::KeyPress& key)
{
    // A key press equals a key code only without modifiers. The list box would move with Shift or Ctrl held too,
    // whenever a row has the keyboard.
    for (const auto arrow : { juce::KeyPress::upKey, juce::KeyPress::downKey })
        if (key.isKeyCode (arrow) && key != arrow)
            return false;

    return ListBox::keyPressed (key);
}

void OrvInstanceListComponent::paint (juce::Graphics& g)
{
    g.fillAll (colours::black (0.05f));
    OrvLookAndFeel::drawDeepInset (g, getLocalBounds());
}

void OrvInstanceListComponent::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    // The glow goes beneath the bevel, in the instance's own colour.
    if (auto* instance = instances.getPluginInstance (row); isSelected && instance != nullptr)
        drawSelectionGlow (g, { width, height }, getInstanceColour (instance->getParameterStore()));

    OrvLookAndFeel::drawModuleBevel (g, { width, height });
}
} // namespace orv
