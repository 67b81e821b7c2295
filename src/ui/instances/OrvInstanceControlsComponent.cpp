/*
 * Shows the modules of the selected instance in a sunken area that can scroll. Container makes an
 * OrvInstanceControlsComponent for the instance it is given and draws a bevelled panel round it.
 * Inside, a viewport shows as much of the modules as fits, over the shaded ground that paint()
 * draws.
 */
#include "ui/instances/OrvInstanceControlsComponent.h"

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
constexpr int scrollBarThickness = 10;
}

OrvInstanceControlsComponent::OrvInstanceControlsComponent (PluginInstance& instanceToShow, InstanceListView& instances,
                                                            InstanceGroupList& groups)
    : PluginInstanceComponent (instanceToShow),
      modules (instance, instances, groups)
{
    // False leaves ownership here: the modules are a member, which the viewport must not delete.
    viewport.setViewedComponent (&modules, false);
    viewport.setScrollBarThickness (scrollBarThickness);
    addAndMakeVisible (viewport);
}

void OrvInstanceControlsComponent::resized()
{
    // Modules 800 pixels wide in a component of 1000 get a viewport of 800 at x = 100. In a
    // component of 600 the viewport fills the width and starts at 0.
    const auto width = std::min (getWidth(), modules.getWidth());
    viewport.setBounds ((getWidth() - width) / 2, 0, width, getHeight());
}

void OrvInstanceControlsComponent::paint (juce::Graphics& g)
{
    const auto scrollTrack = getLocalBounds().removeFromBottom (scrollBarThickness);
    g.setColour (colours::black (0.25f));
    g.fillRect (scrollTrack);
    g.setColour (colours::black (0.2f));
    g.fillRect (scrollTrack.withHeight (1));

    g.fillAll (colours::black (0.05f));

    const auto edge = colours::black (0.04f);
    // The shade is darkest in the middle, at 0.1, and falls to 0.04 at both sides.
    auto shade = juce::ColourGradient::horizontal (edge, edge, getLocalBounds());
    shade.addColour (0.5, colours::black (0.1f));
    g.setGradientFill (shade);
    g.fillAll();

    OrvLookAndFeel::drawDeepInset (g, getLocalBounds());
}

//======================================================================================================================
OrvInstanceControlsComponent::Container::Container (PluginInstanceSelection& toFollow, InstanceGroupList& allGroups)
    : SelectionBasedPluginInstanceComponent (toFollow),
      groups (allGroups)
{
    // Called from here because a base constructor cannot reach this class's
    // createComponentForInstance(), which also needs groups to be bound.
    selectedInstanceChanged();
}

std::unique_ptr<juce::Component>
OrvInstanceControlsComponent::Container::createComponentForInstance (PluginInstance& instance)
{
    return std::make_unique<OrvInstanceControlsComponent> (instance, selection.getList(), groups);
}

void OrvInstanceControlsComponent::Container::resized()
{
    child->setBounds (getLocalBounds().reduced (5).withTrimmedBottom (5));
}

void OrvInstanceControlsComponent::Container::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelBevel (g, getLocalBounds());
}
} // namespace orv
