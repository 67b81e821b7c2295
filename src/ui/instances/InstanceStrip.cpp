/*
 * Shows an instance's switches, colour, number and name, and keeps name and colour in step with
 * the parameter store. A change in the store runs showNameAndColour(), which fills the label and
 * the swatch. An edit goes the other way: the label's onTextChange and the swatch's SwatchOwner
 * write to the store. A derived class calls layOutStrip() from its resized(), and drawNameField()
 * then takes its place from the controls laid out there.
 */
#include "ui/instances/InstanceStrip.h"

#include "ui/instances/InstanceIdentity.h"
#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
InstanceStrip::InstanceStrip (PluginInstance& instanceToShow) : PluginInstanceComponent (instanceToShow)
{
    nameLabel.setTitle ("Name");
    // A double click starts the editing, a single click does not, and losing the focus keeps the
    // text typed so far.
    nameLabel.setEditable (false, true, false);
    nameLabel.onTextChange = [this] { setInstanceName (store, nameLabel.getText()); };
    addAndMakeVisible (nameLabel);

    const auto face = OrvLookAndFeel::getButtonSymbolArea().reduced (2);
    colourButton.setTitle ("Colour");
    colourButton.setSymbol (&swatch, face.getX(), face.getY(), face.getWidth(), face.getHeight());
    addAndMakeVisible (colourButton);

    showNameAndColour();
}

InstanceStrip::~InstanceStrip()
{
    // The list makes new rows when instances come, go or move. A name that is being typed is taken, not lost.
    nameLabel.hideEditor (false);
}

void InstanceStrip::setNumber (int newNumber)
{
    // The exchange stores the new number and hands back the old one, so an unchanged number costs
    // no repaint.
    if (std::exchange (number, newNumber) != newNumber)
        repaint();
}

void InstanceStrip::showNameAndColour()
{
    // Setting the text would end the typing of a new one.
    if (const auto name = getInstanceName (store); name != nameLabel.getText())
        nameLabel.setText (name, juce::dontSendNotification);

    swatch.showColour (getInstanceColour (store));
    repaint();
}

void InstanceStrip::SwatchOwner::colourChanged()
{
    setInstanceColour (strip.store, strip.swatch.getColour());
}

void InstanceStrip::layOutStrip (int soloX)
{
    switches.onOff.setTopLeftPosition (0, keyTop);
    colourButton.setTopLeftPosition (InstanceSwitches::keyPitch, keyTop);
    switches.solo.setTopLeftPosition (soloX, keyTop);
    switches.mute.setTopLeftPosition (soloX + InstanceSwitches::keyPitch, keyTop);

    // The number is drawn in the first 30 pixels of the field, so the name starts after them.
    const auto nameX = colourButton.getRight() + numberWidth;
    nameLabel.setBounds (getTextArea (nameX, soloX - nameX));
}

void InstanceStrip::paint (juce::Graphics& g)
{
    drawTint (g);
    drawNameField (g);
}

void InstanceStrip::drawTint (juce::Graphics& g) const
{
    g.fillAll (colours::atAlpha (getInstanceColour (store), 0.05f));
}

void InstanceStrip::drawNameField (juce::Graphics& g) const
{
    const auto x = colourButton.getRight();
    drawField (g, getFieldArea (x, switches.solo.getX() - x), juce::String (number), numberWidth);
}

void InstanceStrip::drawField (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& caption,
                               int captionWidth)
{
    OrvLookAndFeel::drawTextField (g, true, area);
    // A caption 30 pixels wide keeps 22 for its text, 4 being taken off at each side.
    OrvLookAndFeel::drawFieldCaption (g, caption, area.translated (2, 0).withWidth (captionWidth).reduced (4, 3));
}
} // namespace orv
