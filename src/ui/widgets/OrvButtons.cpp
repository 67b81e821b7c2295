#include "ui/widgets/OrvButtons.h"

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
constexpr int keySize = 29, largeKeyWidth = 70, lampSize = 16;

void makeKey (juce::Button& key, int width, int height)
{
    keepOffTheKeyboard (key);
    key.setSize (width, height);
}

void drawKey (juce::Graphics& g, bool isPressed)
{
    OrvLookAndFeel::drawImage (g, isPressed ? InterfaceImage::buttonPressed : InterfaceImage::button);
}

void tintFace (juce::Graphics& g, juce::Colour tint, juce::Rectangle<int> face = OrvLookAndFeel::getButtonSymbolArea())
{
    g.setColour (tint);
    g.fillRect (face);
}

void drawHover (juce::Graphics& g, bool isOver)
{
    if (isOver)
        tintFace (g, colours::white (0.1f));
}

void drawText (juce::Graphics& g, const juce::Button& button, juce::Colour colour,
               juce::Rectangle<int> face = OrvLookAndFeel::getButtonSymbolArea())
{
    g.setColour (colour);
    g.setFont (fonts::standard());
    g.drawText (button.getButtonText(), face.translated (0, 2), juce::Justification::centred, false);
}

juce::Colour getTextColour (const juce::Button& button)
{
    if (! button.isEnabled())
        return colours::disabledText;

    return button.getToggleState() ? colours::accent : colours::buttonText;
}

struct LatchColours
{
    juce::Colour tintWhileOff, tintWhileOn, textWhileOn;
};

void drawLatchingKey (juce::Graphics& g, const juce::Button& button, bool isOver, bool isDown,
                      const LatchColours& latch)
{
    const auto isOn = button.getToggleState();

    drawKey (g, isDown || isOn);
    tintFace (g, isOn ? latch.tintWhileOn : latch.tintWhileOff);
    drawText (g, button, isOn ? latch.textWhileOn : colours::buttonText);
    drawHover (g, isOver);
}
} // namespace

void keepOffTheKeyboard (juce::Button& key)
{
    key.setWantsKeyboardFocus (false);
    key.setMouseClickGrabsKeyboardFocus (false);
}

OrvButton::OrvButton() : Button ({})
{
    makeKey (*this, keySize, keySize);
}

void OrvButton::setSymbol (juce::Component* newSymbol, int x, int y, int width, int height)
{
    if (symbol != nullptr)
    {
        symbol->removeMouseListener (this);
        removeChildComponent (symbol);
    }

    symbol = newSymbol;

    if (symbol != nullptr)
    {
        addAndMakeVisible (symbol);
        symbol->setBounds (x, y, width, height);
        symbol->addMouseListener (this, true);
    }
}

void OrvButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    drawKey (g, isDown);
    drawHover (g, isOver);
    drawText (g, *this, getTextColour (*this));
}

OrvButtonLarge::OrvButtonLarge() : Button ({})
{
    makeKey (*this, largeKeyWidth, keySize);
}

void OrvButtonLarge::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    const auto face = OrvLookAndFeel::getButtonSymbolArea().withWidth (63);
    OrvLookAndFeel::drawImage (g, InterfaceImage::buttonLarge);

    if (isDown || isOver)
        tintFace (g, colours::white (isDown ? 0.2f : 0.1f), face);

    if (getToggleState())
        tintFace (g, colours::atAlpha (colours::accent, 0.5f), face);

    drawText (g, *this, getTextColour (*this), face);
}

OrvToggleButton::OrvToggleButton() : Button ({})
{
    makeKey (*this, lampSize, lampSize);
}

void OrvToggleButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    OrvLookAndFeel::drawImage (g, getToggleState() ? InterfaceImage::toggleButtonOn : InterfaceImage::toggleButtonOff);

    if (isDown || isOver)
    {
        g.setColour (colours::white (isDown ? 0.4f : 0.2f));
        g.fillEllipse (4.5f, 4.5f, 7.0f, 7.0f);
    }
}

OrvMuteButton::OrvMuteButton() : Button ({})
{
    makeKey (*this, keySize, keySize);
}

void OrvMuteButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    drawLatchingKey (g, *this, isOver, isDown,
                     { .tintWhileOff = juce::Colour (0x17ff0000),
                       .tintWhileOn = juce::Colour (0x25ff0000),
                       .textWhileOn = juce::Colour (0xffed1c24) });
}

OrvSoloButton::OrvSoloButton() : Button ({})
{
    makeKey (*this, keySize, keySize);
}

void OrvSoloButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    drawLatchingKey (g, *this, isOver, isDown,
                     { .tintWhileOff = juce::Colour (0x1ec28a12),
                       .tintWhileOn = juce::Colour (0x30c28a12),
                       .textWhileOn = colours::accent });
}

OrvOnOffButton::OrvOnOffButton() : Button ({})
{
    makeKey (*this, keySize, keySize);
}

void OrvOnOffButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    drawKey (g, isDown);
    OrvLookAndFeel::drawImage (g, getToggleState() ? InterfaceImage::onSymbol : InterfaceImage::offSymbol);
    drawHover (g, isOver);
}
} // namespace orv
