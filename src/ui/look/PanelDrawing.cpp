// The static drawing functions of OrvLookAndFeel, with which every panel paints itself.

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
namespace
{
using Area = juce::Rectangle<int>;
using colours::black;
using colours::white;

void fill (juce::Graphics& g, juce::Colour colour, Area area)
{
    // An empty strip is skipped before the colour is touched. That happens when drawEdges has used
    // up a narrow area, or when drawGroove has no length left.
    if (area.isEmpty())
        return;

    g.setColour (colour);
    g.fillRect (area);
}

enum class Relief
{
    raised,
    sunken
};

/** The opacities of the one-pixel lines along each side, from the outside in. */
struct EdgeLines
{
    std::initializer_list<float> left, top, right, bottom;
};

// Every side takes its lines from its own copy of the area, so the sides overlap in the corners
// and their translucent colours add up there. The number of opacities sets how many pixels deep a
// side reaches.
void drawEdges (juce::Graphics& g, Area area, Relief relief, const EdgeLines& lines)
{
    // The removeFrom functions return the strip they cut off and shrink the rest, so the next
    // opacity lands one pixel further in. For an area from x = 0, three left opacities paint
    // columns 0, 1 and 2.
    const auto drawSide = [&] (std::initializer_list<float> alphas, auto shade, Area (Area::*takeLine) (int))
    {
        auto rest = area;

        for (const auto alpha : alphas)
            fill (g, shade (alpha), (rest.*takeLine) (1));
    };

    // The light comes from the top left.
    const auto topLeft = relief == Relief::raised ? white : black;
    const auto bottomRight = relief == Relief::raised ? black : white;

    drawSide (lines.left, topLeft, &Area::removeFromLeft);
    drawSide (lines.top, topLeft, &Area::removeFromTop);
    drawSide (lines.right, bottomRight, &Area::removeFromRight);
    drawSide (lines.bottom, bottomRight, &Area::removeFromBottom);
}

juce::Path roundedOutline (Area area, float inset, float cornerSize)
{
    juce::Path outline;
    outline.addRoundedRectangle (area.toFloat().reduced (inset), cornerSize);
    return outline;
}

// Shared by the frame and the gloss, so that the gloss is clipped to exactly the shape that the
// frame fills.
juce::Path stageOutline (Area area)
{
    return roundedOutline (area, 0.5f, 6.0f);
}
} // namespace

void OrvLookAndFeel::drawImage (juce::Graphics& g, InterfaceImage image, juce::Point<int> topLeft)
{
    const juce::Graphics::ScopedSaveState state (g);
    // Images are drawn at the opacity of the current colour, so a translucent one left by an
    // earlier fill would make the picture faint. The saved state gives the caller's colour back.
    g.setOpacity (1.0f);
    g.drawImageAt (getImage (image), topLeft.x, topLeft.y);
}

void OrvLookAndFeel::drawPanelTitle (juce::Graphics& g, const juce::String& text, Area area, bool leaveRoomForSwitch)
{
    area.setHeight (30);

    // Moves the left edge and keeps the right one, so the title is centred in what remains: in a
    // panel 100 wide the centre goes from 50 to 61. The 22 is counted from the component's edge,
    // not from the area's.
    if (leaveRoomForSwitch)
        area.setLeft (22);

    g.setColour (colours::caption);
    g.setFont (fonts::standard());
    g.drawText (text, area.translated (0, 2), juce::Justification::centred, false);
}

void OrvLookAndFeel::drawOverlayTitle (juce::Graphics& g, const juce::String& text, int x, int y, int width)
{
    g.setColour (colours::caption);
    g.setFont (fonts::title());
    g.drawText (text, Area (x, y + 2, width, 28), juce::Justification::centred, false);
}

// The text ends five pixels before the right edge and a thin bar stands in the gap. In an area 60
// wide, the text box stops at 55 and the bar fills column 58.
void OrvLookAndFeel::drawFieldCaption (juce::Graphics& g, const juce::String& text, Area area)
{
    g.setColour (colours::text);
    g.setFont (fonts::standard());

    // Narrowed rather than cut short, or the hundredth instance would be numbered 10.
    g.drawFittedText (text, area.withTrimmedRight (5).withHeight (16).translated (0, 2),
                      juce::Justification::centredRight, 1);
    // Still in the text's colour, and as tall as the whole area rather than the 16 pixels of the
    // lettering.
    g.fillRect (area.withX (area.getRight() - 2).withWidth (1));
}

void OrvLookAndFeel::drawTextField (juce::Graphics& g, bool withGloss, Area area)
{
    // Taken before the edges below are cut from the area, which shrinks it.
    const auto inner = area.reduced (1);
    fill (g, juce::Colour (0xff101010), inner);
    g.setColour (juce::Colours::black);
    g.drawRect (inner);

    // Covers 55 hundredths of the full height, rounded down: 11 rows of a field 20 high, starting
    // at the second row.
    if (withGloss)
        fill (g, white (0.04f), inner.withHeight (area.getHeight() * 55 / 100));

    // Here the strips come off one shared area, so no corner is painted twice. The bottom and top
    // lines run the full width, and the sides fit between them.
    fill (g, white (0.13f), area.removeFromBottom (1));
    fill (g, black (0.21f), area.removeFromTop (1));
    fill (g, black (0.12f), area.removeFromLeft (1));
    fill (g, white (0.05f), area.removeFromRight (1));
}

// Five nested rings that fade inwards. The area is a copy, so shrinking it leaves the caller's
// rectangle alone.
void OrvLookAndFeel::drawHighlightFrame (juce::Graphics& g, Area area)
{
    for (const auto alpha : { 0.2f, 0.08f, 0.058f, 0.036f, 0.014f })
    {
        g.setColour (colours::atAlpha (colours::glow, alpha));
        g.drawRect (area);
        area.reduce (1, 1);
    }
}

// A dark line above a light one, with a row between them that is painted only at its ends. With
// the bottom at 100, the dark line is row 97 and the light one row 99.
void OrvLookAndFeel::drawGroove (juce::Graphics& g, Area area)
{
    constexpr int margin = 10;
    const auto length = area.getWidth() - 2 * margin;
    const auto middle = area.getBottom() - 2;

    fill (g, white (0.08f), { margin, middle + 1, length, 1 });
    fill (g, black (0.46f), { margin, middle - 1, length, 1 });
    fill (g, black (0.1f), { margin, middle, 1, 1 });
    fill (g, black (0.1f), { margin + length, middle, 1, 1 });
}

void OrvLookAndFeel::drawStageFrame (juce::Graphics& g, Area area)
{
    const juce::PathStrokeType hairline (1.0f);
    const auto outline = stageOutline (area);

    g.setColour (juce::Colours::black);
    g.fillPath (outline);
    g.setColour (white (0.14f));
    g.strokePath (outline, hairline);
    // One pixel further in and fainter, with a tighter corner so that it follows the curve of the
    // outer line.
    g.setColour (white (0.07f));
    g.strokePath (roundedOutline (area, 1.5f, 4.0f), hairline);
}

// A pale band across the top whose lower edge is 18 pixels down at the sides and rises to 14 in
// the middle. Both curves have their control point level with the middle, so they meet there
// without a kink.
void OrvLookAndFeel::drawStageGloss (juce::Graphics& g, Area area)
{
    const auto bounds = area.toFloat();
    const auto middle = bounds.getCentreX();
    // How far the control points lie from the centre, in whole pixels: 140 for a stage 400 wide.
    const auto reach = std::trunc (0.35f * bounds.getWidth());
    const auto endY = bounds.getY() + 18.0f;
    const auto middleY = bounds.getY() + 14.0f;

    juce::Path gloss;
    gloss.startNewSubPath (bounds.getTopLeft());
    gloss.lineTo (bounds.getTopRight());
    gloss.lineTo (bounds.getRight(), endY);
    gloss.quadraticTo (middle + reach, middleY, middle, middleY);
    gloss.quadraticTo (middle - reach, middleY, bounds.getX(), endY);
    gloss.closeSubPath();

    const juce::Graphics::ScopedSaveState state (g);
    // The band starts with square corners, which would show outside the rounded stage. The saved
    // state lifts the clip again on return.
    g.reduceClipRegion (stageOutline (area));
    g.setColour (white (0.05f));
    g.fillPath (gloss);
}

void OrvLookAndFeel::drawSideStrip (juce::Graphics& g, Area area)
{
    const auto column = [&] (int x) { return area.withX (x).withWidth (1); };

    fill (g, black (0.28f), area);
    fill (g, white (0.1f), column (area.getX()));
    fill (g, white (0.05f), column (area.getX() + 1));
    // This column is one pixel beyond the area, so the component needs room for it on the right.
    // For a strip 50 wide it is column 50.
    fill (g, black (0.2f), column (area.getRight()));
    fill (g, black (0.06f), column (area.getRight() - 1));
}

// Sunken, so the top and left lines are dark and the other two sides light.
void OrvLookAndFeel::drawSmallInset (juce::Graphics& g, Area area)
{
    drawEdges (g, area, Relief::sunken,
               { .left = { 0.10f, 0.07f },
                 .top = { 0.58f, 0.35f, 0.17f },
                 .right = { 0.06f, 0.02f },
                 .bottom = { 0.11f, 0.04f } });
}

// The left shadow is six pixels wide here, so content near that edge is darkened if it was painted
// before.
void OrvLookAndFeel::drawDeepInset (juce::Graphics& g, Area area)
{
    drawEdges (g, area, Relief::sunken,
               { .left = { 0.51f, 0.38f, 0.24f, 0.15f, 0.10f, 0.07f },
                 .top = { 0.73f, 0.58f, 0.35f },
                 .right = { 0.09f, 0.06f, 0.02f },
                 .bottom = { 0.21f, 0.11f, 0.04f } });
}

// Raised, with light at the top and left. Call it after the background, which would cover it.
void OrvLookAndFeel::drawModuleBevel (juce::Graphics& g, Area area)
{
    drawEdges (
        g, area, Relief::raised,
        { .left = { 0.07f, 0.05f }, .top = { 0.24f, 0.11f }, .right = { 0.42f, 0.18f }, .bottom = { 0.67f, 0.29f } });
}

void OrvLookAndFeel::drawPanelBevel (juce::Graphics& g, Area area)
{
    drawEdges (g, area, Relief::raised,
               { .left = { 0.16f, 0.10f, 0.05f },
                 .top = { 0.35f, 0.20f, 0.07f },
                 .right = { 0.23f, 0.11f, 0.02f },
                 .bottom = { 0.49f, 0.24f, 0.05f } });
}
} // namespace orv
