/*
 * Shows a preset file's name and three texts, and writes an edited text back to the file. Each
 * field carries pointers to its getter and setter in PresetFile, so one loop fills all the labels
 * and one method writes any of them. The preset held here is replaced only after a write has
 * succeeded, so it can restore the labels after a failure.
 */
#include "ui/presets/OrvPresetComponent.h"

#include "ui/look/OrvLookAndFeel.h"
#include "ui/widgets/Alerts.h"

namespace orv
{
namespace
{
constexpr int panelMargin = 6, fieldHeight = 24, nameTop = 4, firstFieldTop = 59, fieldPitch = 51, captionHeight = 18;
constexpr int longestTextShown = 1024;

juce::Rectangle<int> getFieldArea (const juce::Component& panel, int top)
{
    return panel.getLocalBounds().reduced (panelMargin, 0).withY (top).withHeight (fieldHeight);
}
} // namespace

OrvPresetComponent::OrvPresetComponent()
{
    nameLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (nameLabel);

    for (auto& field : fields)
    {
        field.label.setTitle (field.caption);
        field.label.onTextChange = [this, &field] { writeText (field); };
        addAndMakeVisible (field.label);
    }
}

void OrvPresetComponent::setFile (const juce::File& file)
{
    // On an error the labels are left alone and go on showing the earlier preset.
    if (preset.readFromFile (file).isEmpty())
        showPreset();
}

void OrvPresetComponent::showPreset()
{
    nameLabel.setText (preset.getPresetName(), juce::dontSendNotification);

    for (auto& field : fields)
    {
        field.label.setText ((preset.*field.get)().substring (0, longestTextShown), juce::dontSendNotification);
        // A double click starts an edit, a single one does not, and a click elsewhere keeps what
        // was typed.
        field.label.setEditable (false, true, false);
    }
}

void OrvPresetComponent::writeText (const Field& field)
{
    // The file may have been saved over since it was shown: everything but this one text is taken from it as it is now.
    const auto file = preset.getFile();
    PresetFile edited;
    auto error = edited.readFromFile (file);

    if (error.isEmpty())
    {
        (edited.*field.set) (field.label.getText());
        error = edited.writeToFile (file);
    }

    // An error from reading or from writing ends up here. The held preset then stays as it was,
    // and showPreset() below puts its text back in place of the one that was typed.
    if (error.isEmpty())
        preset = std::move (edited);
    else
        showAlert (*this, "The preset was not changed", error + "\n\n" + file.getFullPathName());

    showPreset();
}

void OrvPresetComponent::resized()
{
    nameLabel.setBounds (getFieldArea (*this, nameTop).reduced (2));

    // The exchange hands out the current top and moves on by the pitch: 59, 110, 161.
    for (auto top = firstFieldTop; auto& field : fields)
        field.label.setBounds (getFieldArea (*this, std::exchange (top, top + fieldPitch)).reduced (4, 3));
}

void OrvPresetComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawTextField (g, true, getFieldArea (*this, nameTop));

    for (const auto& field : fields)
    {
        const auto text = field.label.getBounds();
        // Undoes the reduction made in resized(), so the two pairs of numbers must stay equal.
        const auto box = text.expanded (4, 3);
        OrvLookAndFeel::drawTextField (g, true, box);

        g.setColour (colours::valueText);
        g.setFont (fonts::caption());
        // The text area is 24 - 2 * 3 = 18 high, the same as captionHeight, so the caption ends
        // where the box begins.
        g.drawText (field.caption, text.withY (box.getY() - captionHeight), juce::Justification::centredLeft, false);
    }
}
} // namespace orv
