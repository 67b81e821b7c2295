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

/** Whoever owns a swatch, and turns the colour the user picks into the instance's. Message thread. */
class ColourListener
{
public:
    virtual ~ColourListener() = default;

    /** The user has picked another colour; the swatch shows it already. */
    virtual void colourChanged() = 0;
};

/** A swatch that opens the picker in a call-out box. The box may outlive it; picks then change nothing. */
class ColourComponent final : public juce::Component
{
public:
    explicit ColourComponent (ColourListener& owner) : listener (owner) {}

    juce::Colour getColour() const { return colour; }
    void showColour (juce::Colour);

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    ColourListener& listener;
    juce::Colour colour;
};
} // namespace orv
