#pragma once

#include "ui/instances/InstanceSwitches.h"
#include "ui/instances/OrvColourPicker.h"
#include "ui/instances/PluginInstanceComponent.h"
#include "ui/look/OrvLabel.h"
#include "ui/widgets/Attachments.h"

namespace orv
{
/** What a row of the list and the header both show of an instance, from left to right: on/off, colour, a field with
    its number and name, solo and mute.
*/
class InstanceStrip : public PluginInstanceComponent
{
public:
    explicit InstanceStrip (PluginInstance&);
    ~InstanceStrip() override;

    /** The instance's place in the list, from 1. */
    int getNumber() const { return number; }
    void setNumber (int);

    void editName() { nameLabel.showEditor(); }

    void paint (juce::Graphics&) override;

protected:
    static constexpr int keyTop = 1, numberWidth = 30;

    /** Lays the strip out from the left edge, with the solo key at the given place. */
    void layOutStrip (int soloX);

    /** A text field across the strip's height, and the line of text within it. */
    juce::Rectangle<int> getFieldArea (int x, int width) const { return { x, 4, width, getHeight() - 8 }; }
    juce::Rectangle<int> getTextArea (int x, int width) const { return { x, (getHeight() - 18) / 2, width, 18 }; }

    void drawTint (juce::Graphics&) const;
    void drawNameField (juce::Graphics&) const;
    static void drawField (juce::Graphics&, juce::Rectangle<int>, const juce::String& caption, int captionWidth);

    OrvLabel nameLabel;
    InstanceSwitches switches { *this };

private:
    void showNameAndColour();

    /** Writes the colour the user picks. Not the strip itself, whose colourChanged() is told of its own colours. */
    class SwatchOwner final : public ColourListener
    {
    public:
        explicit SwatchOwner (InstanceStrip& stripToServe) : strip (stripToServe) {}
        void colourChanged() override;

    private:
        InstanceStrip& strip;
    };

    SwatchOwner swatchOwner { *this };
    OrvButton colourButton;
    ColourComponent swatch { swatchOwner };
    int number = 0;

    SwitchAttachment onOffAttachment { switches.onOff, store, parameters::bypass, SwitchAttachment::OnWhen::cleared };
    SwitchAttachment soloAttachment { switches.solo, store, parameters::solo };
    SwitchAttachment muteAttachment { switches.mute, store, parameters::mute };
    ParameterWatcher watcher { store, { parameters::instanceName, parameters::instanceColour }, [this] {
                                  showNameAndColour();
                              } };
};
} // namespace orv
