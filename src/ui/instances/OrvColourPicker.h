#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** The sixteen colours that an instance can be given, in a square. */
class OrvColourPicker final : public juce::Component
{
public:
    explicit OrvColourPicker (const std::function<void (juce::Colour)>& onPick);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class ColourHandle;

    std::vector<std::unique_ptr<juce::Component>> cells;
};

/** A swatch that opens the picker in a call-out box. The box may outlive it; picks then change nothing. */
class ColourComponent final : public juce::Component
{
public:
    /** The user has picked another colour. */
    std::function<void()> onChange;

    juce::Colour getColour() const { return colour; }
    void showColour (juce::Colour);

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Colour colour;
};
} // namespace orv
