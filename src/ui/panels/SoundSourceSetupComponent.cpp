/*
 * Edits the place, angle, width and directivity of an instance's sound sources, and the amount of
 * air absorption. Each control has its own write method, which reads the whole stored value,
 * changes its part and stores the result. In the other direction the watcher calls show(), which
 * fills the controls without a notification, so that showing a value does not store it again. The
 * room's size comes from the instance's group, which show() looks up first.
 */
#include "ui/panels/SoundSourceSetupComponent.h"

#include "engine/room/RoomRegistry.h"
#include "ui/panels/Captions.h"

namespace orv
{
namespace
{
/** The knob goes from a source that radiates evenly to a cardioid. */
constexpr double fullDirectivity = 0.5;

// The second source stands half the width from the centre: an x of 1.25 means a pair 2.5 m wide.
double getPairWidth (const SoundSourceSetup& setup)
{
    return setup.getNumSources() > 1 ? 2.0 * setup.sources[1].position.x : 0.0;
}
} // namespace

SoundSourceSetupComponent::AirAbsorptionSlider::AirAbsorptionSlider()
    : Knob ({ .minimum = -100, .maximum = 100, .step = 1, .unit = "%" }, TextBoxBelow)
{
    updateText();
}

// Knob's own text brings the unit and any minus sign, so only the plus is added: 25 reads +25%.
juce::String SoundSourceSetupComponent::AirAbsorptionSlider::getTextFromValue (double percent)
{
    return percent == 0 ? "Default" : (percent > 0 ? "+" : "") + Knob::getTextFromValue (percent);
}

//======================================================================================================================
SoundSourceSetupComponent::SoundSourceSetupComponent (PluginInstance& instanceToShow, InstanceGroupList& allGroups)
    : PluginInstanceComponent (instanceToShow),
      groups (allGroups)
{
    addAndMakeVisible (position);
    addNamedChildren (*this, { { directivity, "DIRECTIVITY" },
                               { pairWidth, "WIDTH" },
                               { airAbsorption, "AIR ABSORPTION" },
                               { airSwitch, "AIR ABSORPTION ON" } });

    position.onChange = [this] { writePosition(); };
    directivity.onValueChange = [this] { writeDirectivity(); };
    pairWidth.onValueChange = [this] { writeWidth(); };
    airAbsorption.onValueChange = [this] { writeAirAbsorption(); };
    show();
}

// Moves the watcher from the old group's store to the new one's when the instance has changed
// groups, so that a new room in that group also leads to show(). The stage is looked up on every
// call, since the room can change while the group stays. Without a group, the last stage is kept.
void SoundSourceSetupComponent::followGroup()
{
    auto* const current = groups.getGroup (store.getInt (parameters::groupId));

    if (auto* const previous = std::exchange (group, current); previous != current)
    {
        if (previous != nullptr)
            watcher.stopListeningTo (previous->getParameterStore());

        if (current != nullptr)
            watcher.listenTo (current->getParameterStore());
    }

    if (group != nullptr)
        stage =
            RoomRegistry::getRoomWithId (group->getParameterStore().getInt (parameters::roomId)).getStageDimensions();
}

void SoundSourceSetupComponent::show()
{
    followGroup();

    const auto setup = SoundSourceSetup::fromVar (store.getValue (parameters::soundSourceSetup));
    position.setRanges (stage);
    // The ranges must fit the room before the values go in. A place outside the stage is only
    // shown clamped here: the store keeps the old one until the user edits a position field.
    position.setPosition (setup.getPositionClampedToStage (stage));
    position.setAngle (setup.getAngle() * 360);
    pairWidth.setValue (getPairWidth (setup), juce::dontSendNotification);
    directivity.setValue (setup.getDirectivity() / fullDirectivity, juce::dontSendNotification);

    const auto air = AirAbsorptionSetting::fromVar (store.getValue (parameters::airAbsorption));
    airAbsorption.setValue (air.amount, juce::dontSendNotification);
}

// Place, directivity and the other properties share one parameter. Starting from the stored value
// keeps those that the edit does not touch.
void SoundSourceSetupComponent::editSetup (const std::function<void (SoundSourceSetup&)>& edit)
{
    auto setup = SoundSourceSetup::fromVar (store.getValue (parameters::soundSourceSetup));
    edit (setup);
    store.setValue (parameters::soundSourceSetup, setup.toVar());
}

void SoundSourceSetupComponent::writePosition()
{
    editSetup (
        [this] (SoundSourceSetup& setup)
        {
            setup.setPosition (position.getPosition(), stage);
            setup.setAngleDegrees (position.getAngle());
            // The setup may have taken another place than was asked for, so the fields are given
            // the one it holds. This does not call onChange again.
            position.setPosition (setup.position);
        });
}

void SoundSourceSetupComponent::writeWidth()
{
    editSetup (
        [this] (SoundSourceSetup& setup)
        {
            // Zero width means a single source. Both calls need the directivity as well, so it is
            // taken from its knob.
            if (pairWidth.getValue() > 0)
                setup.setStereo (getDirectivity(), float (pairWidth.getValue()));
            else
                setup.setMono (getDirectivity());
        });
}

void SoundSourceSetupComponent::writeDirectivity()
{
    editSetup ([this] (SoundSourceSetup& setup) { setup.setDirectivity (getDirectivity()); });
}

void SoundSourceSetupComponent::writeAirAbsorption()
{
    // The amount shares its parameter with the switch's "off" flag, which has to survive a turn of
    // the knob.
    auto air = AirAbsorptionSetting::fromVar (store.getValue (parameters::airAbsorption));
    air.amount = airAbsorption.getValue();
    store.setValue (parameters::airAbsorption, air.toVar());
}

// The inverse of the division in show(): a knob at 0.6 stands for a directivity of 0.3.
float SoundSourceSetupComponent::getDirectivity() const
{
    return float (directivity.getValue() * fullDirectivity);
}

//======================================================================================================================
void SoundSourceSetupComponent::resized()
{
    constexpr int knobColumn = 64;

    position.setBounds (5, 34, getWidth() - 10, PositionControls::height);

    // Three columns of 64, centred. In a width of 300 the row starts at 54, and the knobs' centres
    // lie at 86, 150 and 214.
    auto row = directivity.getLocalBounds().withWidth (3 * knobColumn);
    row.setPosition ((getWidth() - row.getWidth()) / 2, 118);

    for (auto* knob : std::initializer_list<Knob*> { &directivity, &pairWidth, &airAbsorption })
        knob->setCentrePosition (row.removeFromLeft (knobColumn).getCentre());

    airSwitch.setTopLeftPosition (airAbsorption.getPosition().translated (4, -33));
}

void SoundSourceSetupComponent::paint (juce::Graphics& g)
{
    // As high as the knob with its value box, 80, but 55 further up: centred text lands 15 above
    // the knob. The extra width makes room for captions wider than the dial.
    const auto above = [] (const Knob& knob) { return knob.getBounds().translated (0, -55).expanded (20, 0); };

    OrvLookAndFeel::drawPanelTitle (g, "SPEAKER SETUP", getLocalBounds(), false);

    for (const auto* knob : { &directivity, &pairWidth })
        drawCaption (g, *knob, fonts::caption(), above (*knob), juce::Justification::centred);

    // On two lines, so that the switch has room beside the first word.
    g.drawFittedText (airAbsorption.getName().replaceCharacter (' ', '\n'), above (airAbsorption),
                      juce::Justification::centred, 2);

    OrvLookAndFeel::drawGroove (g, { getWidth(), position.getBottom() + 8 });
    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
}
} // namespace orv
