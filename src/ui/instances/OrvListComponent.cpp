/*
 * Stacks the controls for all instances above the instance list in a bevelled panel, and passes
 * plain up and down keys from other components to the list.
 */
#include "ui/instances/OrvListComponent.h"

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
OrvListComponent::OrvListComponent (PluginInstanceSelection& selection)
    : list (selection),
      globalControls (selection.getList())
{
    addAndMakeVisible (list);
    addAndMakeVisible (globalControls);
}

void OrvListComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelBevel (g, getLocalBounds());
}

void OrvListComponent::resized()
{
    constexpr int margin = 10, globalControlsHeight = 30;

    auto area = getLocalBounds().reduced (margin);
    // The list keeps its rows inside an outline, so the controls are drawn in by the same width to
    // line up with them.
    globalControls.setBounds (area.removeFromTop (globalControlsHeight).reduced (list.getOutlineThickness(), 0));
    list.setBounds (area);
}

bool OrvListComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // A key press equals a key code only without modifiers.
    return (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey) && list.keyPressed (key);
}
} // namespace orv
