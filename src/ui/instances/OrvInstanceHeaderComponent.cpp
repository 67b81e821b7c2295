/*
 * Adds to the strip of an instance its preset's name and the keys to browse and save presets. The
 * name follows the preset parameter, and the number follows the instance's place in the list,
 * which the header listens to for as long as it lives. The browse key and a click on the preset
 * name both end in togglePresetMenu().
 */
#include "ui/instances/OrvInstanceHeaderComponent.h"

#include "ui/instances/InstanceIdentity.h"
#include "ui/look/OrvLookAndFeel.h"
#include "ui/presets/OrvPresetMenu.h"

namespace orv
{
namespace
{
constexpr int soloX = 244, fieldGap = 3, presetCaptionWidth = 45, presetNameWidth = 200;

/** By text rather than by juce::File, as a project may come from a system whose paths mean nothing here. */
juce::String getPresetName (const juce::String& storedPath)
{
    if (storedPath.isEmpty())
        return "Default";

    // With no separator the index is -1, and adding 1 keeps the whole text. Only the last
    // extension goes: "C:\Presets\Warm.v2.abc" gives "Warm.v2".
    const auto fileName = storedPath.substring (storedPath.lastIndexOfAnyOf ("/\\") + 1);
    return fileName.upToLastOccurrenceOf (".", false, false).substring (0, longestNameShown);
}
} // namespace

OrvInstanceHeaderComponent::OrvInstanceHeaderComponent (PluginInstance& instanceToShow, InstanceListView& allInstances)
    : InstanceStrip (instanceToShow),
      instances (allInstances)
{
    presetLabel.setTitle ("Preset");
    // The label's clicks reach this component's own mouseUp() and mouseDoubleClick() this way.
    presetLabel.addMouseListener (this, true);
    addAndMakeVisible (presetLabel);

    browseButton.setButtonText ("...");
    browseButton.onClick = [this] { togglePresetMenu(); };
    addAndMakeVisible (browseButton);

    saveButton.setButtonText ("SAVE AS");
    saveButton.onClick = [this] { saveDialog.open(); };
    addAndMakeVisible (saveButton);

    instances.addListener (*this);
    showPosition();
    showPresetName();
}

OrvInstanceHeaderComponent::~OrvInstanceHeaderComponent()
{
    instances.removeListener (*this);
}

void OrvInstanceHeaderComponent::showPresetName()
{
    presetLabel.setText (getPresetName (store.getString (parameters::preset)), juce::dontSendNotification);
}

void OrvInstanceHeaderComponent::togglePresetMenu()
{
    if (presetMenu == nullptr)
    {
        // The editor can be found only once the header has been added to it, so the menu cannot be
        // made in the constructor. Later calls use the same menu again.
        auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>();

        if (editor == nullptr)
            return;

        presetMenu = std::make_unique<OrvPresetMenu> (browseButton, *editor, instance,
                                                      PresetManager::toFile (store.getString (parameters::preset)));
    }

    presetMenu->toggle();
}

void OrvInstanceHeaderComponent::mouseUp (const juce::MouseEvent& event)
{
    // Clicks on the header itself arrive here too, and must not open the menu.
    if (event.eventComponent == &presetLabel)
        togglePresetMenu();
}

void OrvInstanceHeaderComponent::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Its two clicks have cancelled each other out.
    mouseUp (event);
}

void OrvInstanceHeaderComponent::resized()
{
    // The strip comes first, as the preset field starts from the right edge of the mute key. Each
    // later control is placed from the one before it.
    layOutStrip (soloX);

    presetField = getFieldArea (switches.mute.getRight() + fieldGap, presetCaptionWidth + presetNameWidth);
    presetLabel.setBounds (getTextArea (presetField.getX() + presetCaptionWidth, presetNameWidth));
    browseButton.setTopLeftPosition (presetField.getRight(), keyTop);
    saveButton.setTopLeftPosition (browseButton.getX() + InstanceSwitches::keyPitch, keyTop);
}

void OrvInstanceHeaderComponent::paint (juce::Graphics& g)
{
    // The tint fills the whole component, so it has to come before the bevel and the fields.
    drawTint (g);
    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
    drawNameField (g);
    drawField (g, presetField, "Preset", presetCaptionWidth);
}
} // namespace orv
