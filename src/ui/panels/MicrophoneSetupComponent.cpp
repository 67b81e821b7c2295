/*
 * Lets the user choose the selected group's microphone array and place it on the stage. show()
 * brings the stored state into the controls, and runs again when the array or the room changes,
 * since the room determines the stage. The two write methods go the other way: each starts from
 * the current array, changes its own part and stores the whole.
 */
#include "ui/panels/MicrophoneSetupComponent.h"

namespace orv
{
MicrophoneSetupComponent::MicrophoneSetupComponent (UserInterfaceGroupManager& manager)
    : group (manager, { parameters::microphoneSetup, parameters::roomId }, [this] { show(); })
{
    addNamedChildren (*this, { { chooser, "MIC SETUP" } });
    addAndMakeVisible (position);

    chooser.onChange = [this] { writeSetup(); };
    position.onChange = [this] { writePosition(); };
    show();
}

MicrophoneSetupState MicrophoneSetupComponent::readArray() const
{
    return group.getGroup().getMicrophoneSetup();
}

StageDimensions MicrophoneSetupComponent::getStage() const
{
    return RoomRegistry::getRoomWithId (group.getStore().getInt (parameters::roomId)).getStageDimensions();
}

void MicrophoneSetupComponent::show()
{
    const auto array = readArray();
    const auto stage = getStage();

    // The ranges come first, because a slider limits a new value to the range it has at that
    // moment.
    position.setRanges (stage);
    position.setPosition (array.getPositionClampedToStage (stage));
    // The array counts its angle in full turns, the controls in degrees: 0.25 is shown as 90.
    position.setAngle (array.getAngle() * 360);
    chooser.setSelectedSetupId (array.setupId);
}

void MicrophoneSetupComponent::writeSetup()
{
    auto& store = group.getStore();
    const auto& setup = MicrophoneSetup::getSetupWithId (chooser.getSelectedSetupId());

    auto array = readArray();
    // Works on the current array and not on an empty one, so whatever createCapsules() does not
    // touch is carried over.
    setup.createCapsules (array);

    auto mixer = MicrophoneMixerParameters::fromVar (store.getValue (parameters::microphoneMixer));

    // With an equal number of capsules the user's mix survives the change of setup.
    if (mixer.getNumChannels() != array.getNumCapsules())
        setup.initialiseMixerChannels (mixer);

    // Before the setup, so that the matching mixer is already in the store when the new array
    // arrives there.
    store.setValue (parameters::microphoneMixer, mixer.toVar());
    store.setValue (parameters::microphoneSetup, array.toVar());
}

void MicrophoneSetupComponent::writePosition()
{
    auto array = readArray();
    array.setPositionClamped (position.getPosition(), getStage());
    array.setAngleDegrees (position.getAngle());

    // Shows the position as it was limited to the stage. This sends no notification, so it does
    // not lead back here.
    position.setPosition (array.position);
    group.getStore().setValue (parameters::microphoneSetup, array.toVar());
}

void MicrophoneSetupComponent::resized()
{
    // One gap separates the chooser from the position controls, the other stays free below them.
    // What remains decides the chooser's form.
    constexpr int gap = 4, allButTheChooser = globalTitleHeight + PositionControls::height + 2 * gap;

    auto area = getLocalBounds().reduced (5, 0).withTrimmedTop (globalTitleHeight);
    chooser.setBounds (area.removeFromTop (OrvGallery::getHeightFor (getHeight() - allButTheChooser)));
    position.setBounds (area.withTrimmedTop (gap).withHeight (PositionControls::height));
}

void MicrophoneSetupComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, chooser.getName(), getLocalBounds(), false);
    OrvLookAndFeel::drawGroove (g, getLocalBounds());
}
} // namespace orv
