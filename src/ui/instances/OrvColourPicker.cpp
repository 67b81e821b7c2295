/*
 * Lets the user pick one of a fixed set of colours. A mouse-up on a ColourComponent opens an
 * OrvColourPicker in a call-out box and hands it a callback, of which each ColourHandle keeps a
 * copy. A mouse-up on a handle runs that callback, which changes the swatch and then tells its
 * ColourListener. The swatch and the handles are both drawn by drawSwatch().
 */
#include "ui/instances/OrvColourPicker.h"

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
constexpr int cellsPerSide = 4, pickerSize = 100;

// clang-format off
constexpr std::array<juce::uint32, cellsPerSide * cellsPerSide> palette {
    0xffed1c24, 0xfff26522, 0xfff7941d, 0xffffc231,
    0xff8dc63f, 0xff39b54a, 0xff00a651, 0xff00a99d,
    0xff00aeef, 0xff0072bc, 0xff0054ab, 0xff2e3192,
    0xff662d91, 0xff92278f, 0xffec008c, 0xffed145b };
// clang-format on

void drawSwatch (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, float gloss)
{
    g.setColour (colour);
    g.fillRect (area);
    OrvLookAndFeel::drawSmallInset (g, area);
    g.setColour (colours::white (gloss));
    // The gloss covers the upper 55 per cent, rounded down: 11 of 21 pixels.
    g.fillRect (area.withHeight (area.getHeight() * 55 / 100));
}
} // namespace

class OrvColourPicker::ColourHandle final : public juce::Component
{
public:
    ColourHandle (juce::Colour colourToOffer, std::function<void (juce::Colour)> handler)
        : colour (colourToOffer),
          onPick (std::move (handler))
    {
    }

    void paint (juce::Graphics& g) override { drawSwatch (g, getLocalBounds().reduced (1), colour, 0.08f); }
    void mouseUp (const juce::MouseEvent&) override { onPick (colour); }

private:
    const juce::Colour colour;
    const std::function<void (juce::Colour)> onPick;
};

OrvColourPicker::OrvColourPicker (const std::function<void (juce::Colour)>& onPick)
{
    for (const auto argb : palette)
        addAndMakeVisible (*cells.emplace_back (std::make_unique<ColourHandle> (juce::Colour (argb), onPick)));

    // The size comes last, as setting it calls resized(), which places only the cells made by
    // then.
    setSize (pickerSize, pickerSize);
}

void OrvColourPicker::paint (juce::Graphics& g)
{
    g.fillAll (colours::overlay);
}

void OrvColourPicker::resized()
{
    const auto width = getWidth() / cellsPerSide, height = getHeight() / cellsPerSide;

    for (int i = 0; const auto& cell : cells)
    {
        // Cells run row by row. In a picker of 100 pixels, cell 6 falls in column 2 of row 1, so
        // its area starts at 50, 25 and is 25 pixels square.
        const juce::Rectangle area (width * (i % cellsPerSide), height * (i / cellsPerSide), width, height);
        cell->setBounds (area.reduced (1));
        ++i;
    }
}

//======================================================================================================================
void ColourComponent::showColour (juce::Colour newColour)
{
    if (std::exchange (colour, newColour) != newColour)
        repaint();
}

void ColourComponent::paint (juce::Graphics& g)
{
    drawSwatch (g, getLocalBounds(), colour, 0.11f);
}

void ColourComponent::mouseUp (const juce::MouseEvent& event)
{
    // A row may have been dragged away by its swatch.
    if (! getLocalBounds().contains (event.getPosition()))
        return;

    // The safe pointer turns null when the swatch is deleted. Picking the present colour again
    // tells the listener nothing.
    const auto pick = [swatch = SafePointer<ColourComponent> (this)] (juce::Colour picked)
    {
        if (auto* owner = swatch.getComponent(); owner != nullptr && picked != owner->colour)
        {
            // The colour is set before the listener is told, since SwatchOwner reads it back with
            // getColour().
            owner->showColour (picked);
            owner->listener.colourChanged();
        }
    };

    // The box takes ownership of the picker. Without a parent it opens on the desktop, so the area
    // it points at is in screen coordinates.
    juce::CallOutBox::launchAsynchronously (std::make_unique<OrvColourPicker> (pick), getScreenBounds(), nullptr);
}
} // namespace orv
