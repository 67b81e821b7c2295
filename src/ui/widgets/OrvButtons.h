#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The console's buttons. Each starts at the size of its image and only paints: texts, toggling, radio groups and
// listeners are juce::Button's. The 29-pixel ones include their shadow, and stand in a row 25 pixels apart.

namespace orv
{
/** Every switch and button of the editor is worked with the mouse alone, and a click on one leaves the keyboard where
    it was. One that kept the keyboard after a click would toggle again on Return, long after the user had moved on.
*/
void keepOffTheKeyboard (juce::Button&);

/** A square key with a short text, which is amber while it is on, or with a symbol. */
class OrvButton : public juce::Button
{
public:
    OrvButton();

    /** Shows a component over the face in place of the previous one. It stays the caller's, and may be null. */
    void setSymbol (juce::Component* newSymbol, int x, int y, int width, int height);

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    juce::Component::SafePointer<juce::Component> symbol;
};

/** A wide key for a word or two. */
class OrvButtonLarge : public juce::Button
{
public:
    OrvButtonLarge();

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};

/** A small round lamp. */
class OrvToggleButton : public juce::Button
{
public:
    OrvToggleButton();

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};

/** A red key that stays down while it is on. */
class OrvMuteButton : public juce::Button
{
public:
    OrvMuteButton();

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};

/** An orange key that stays down while it is on. */
class OrvSoloButton : public juce::Button
{
public:
    OrvSoloButton();

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};

/** A key with a power symbol, which is lit while it is on. */
class OrvOnOffButton : public juce::Button
{
public:
    OrvOnOffButton();

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;
};
} // namespace orv
