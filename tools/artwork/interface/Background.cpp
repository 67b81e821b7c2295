/*
 * Computes the background picture and saves it as a PNG. writeBackground first shades the metal
 * pixel by pixel, with namePlate above plateHeight and desk below it. It then lays the lettering
 * over the plate three times: as a shadow, as a glow and as the polished letters. The letters, the
 * wave fronts and the lamplight all take their position from plateCentre, so they move together.
 */
#include "artwork/interface/Interface.h"

#include "ui/look/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv::artwork
{
namespace
{
// The editor shows the middle of the picture, at least 1000 pixels of it, and its controls begin below the name plate.
constexpr int width = 1600, height = 1000, plateHeight = 56;
constexpr Point plateCentre { width / 2, 27 };

constexpr float letterHeight = 20.0f, letterSpacing = 11.0f, strokeWidth = 2.0f;

/** The centre line of a letter of the name, as an SVG path with the top of the capitals at 0. Straight strokes run
    past the top and the foot, where they are cut off level.
*/
struct Letter
{
    const char* stroke;
    // How far the pen moves before letterSpacing is added, not the drawn width. The V is about 20
    // wide but advances 14, which tucks the A that follows under its slope.
    float advance;
    // Exempts the letter from the level cut. The O's centre line runs from 0.7 to 19.3, so its
    // stroke of 2 overshoots by 0.3 at the top and the foot, which clipping would flatten.
    bool isRound = false;
};

constexpr Letter letterO { "M 11 0.7 A 10 9.3 0 0 1 11 19.3 A 10 9.3 0 0 1 11 0.7 Z", 22, true };
constexpr Letter letterR { "M 1 22 V 1 H 10 A 5.2 5 0 0 1 10 11 H 1 M 9 11 L 17 22", 13 };
constexpr Letter letterV { "M 0.1 -2 L 10 19.4 L 19.9 -2", 14 };
constexpr Letter letterA { "M 0.1 22 L 10 0.6 L 19.9 22", 19 };
constexpr Letter letterN { "M 1 22 V 1 L 17 19 V -2", 15 };
constexpr Letter letterT { "M 0 1 H 18 M 9 1 V 22", 13 };
constexpr Letter digit2 { "M 1 5.5 C 1.5 2.4 4 0.7 7.3 0.7 C 11 0.7 13.4 2.8 13.4 6 C 13.4 8.6 11.8 10.2 9.6 12.1 "
                          "L 1.6 19 H 15",
                          15 };

constexpr Letter name[] { letterO, letterR, letterV, letterA, letterN, letterT, letterA };
constexpr float versionSpacing = 8.0f;

void drawLetter (juce::Graphics& g, const Letter& letter, Point topLeft)
{
    const juce::Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::translation (topLeft));

    if (! letter.isRound)
        g.reduceClipRegion (-width, 0, 2 * width, static_cast<int> (letterHeight));

    g.strokePath (juce::Drawable::parseSVGPath (letter.stroke), juce::PathStrokeType (strokeWidth));
}

void drawName (juce::Graphics& g, const juce::FillType& nameFill, const juce::FillType& versionFill)
{
    auto total = versionSpacing + digit2.advance;

    for (const auto& letter : name)
        total += letter.advance + letterSpacing;

    // The advances and spacings add up to 215, and half of that rounds to 108, so the pen starts
    // at (692, 17). A whole number keeps upright strokes, such as the R's from 0 to 2, on pixel
    // boundaries.
    auto pen = plateCentre - Point (std::round (total / 2), letterHeight / 2);
    g.setFillType (nameFill);

    for (const auto& letter : name)
    {
        drawLetter (g, letter, pen);
        pen.x += letter.advance + letterSpacing;
    }

    g.setFillType (versionFill);
    drawLetter (g, digit2, pen.translated (versionSpacing, 0));
}

/** Wave fronts that leave the name on both sides, and spread and fade as sound does. From 0 to 1. */
float waveFronts (Point p)
{
    constexpr float sourceOffset = 112.0f, firstRadius = 27.0f, firstGap = 7.0f, growth = 0.13f;

    // Folding x around the centre draws both sides at once, from sources at 688 and 912, just
    // beyond the ends of the lettering.
    const Point fromSource (std::abs (p.x - plateCentre.x) - sourceOffset, p.y - plateCentre.y);
    const auto radius = fromSource.getDistanceFromOrigin();
    const auto gap = firstGap + growth * (radius - firstRadius);

    if (fromSource.x < 0 || radius < firstRadius - firstGap / 2)
        return 0;

    // Counts fronts outwards, with a line at each whole number. As the gap widens with the radius,
    // the count is a logarithm: front 0 lies at 27, front 1 at about 34.5 and front 2 at about 43.
    const auto number = std::log (gap / firstGap) / growth;
    // Multiplying by the gap turns the fraction of a front back into pixels, so lines stay equally
    // thin as they spread.
    const auto line = bell ((number - std::round (number)) * gap, 0.8f);
    const auto reach = std::min (0.55f * radius, 24.0f);
    return line * std::exp (-number / 5.0f) * smoothStep (reach, 0.2f * reach, std::abs (fromSource.y));
}

/** Black anodised metal, brushed along its length. */
Sample namePlate (Point p)
{
    const auto lamp = bell (p.x - plateCentre.x, 420.0f);
    // Dividing only x stretches the noise into streaks. Taking 0.5 from y puts pixel centres on
    // whole rows, so neighbouring rows are unrelated; this relies on shading with a factor of 1.
    const auto brushing =
        0.006f * noise ({ p.x / 70.0f, p.y - 0.5f }, 1) + 0.004f * noise ({ p.x / 9.0f, p.y - 0.5f }, 2);
    auto level = (0.085f + 0.05f * lamp) * (1.15f - 0.5f * p.y / plateHeight) + brushing;

    if (p.y < 1)
        level += 0.08f + 0.08f * lamp;
    else if (p.y > plateHeight - 2)
        level = p.y < plateHeight - 1 ? 0.02f : 0.26f + 0.1f * lamp;

    auto sample = graphite (level);
    sample.cover (colours::accent, 0.75f * waveFronts (p));
    return sample;
}

/** Bead-blasted graphite under a lamp that hangs above its middle. */
Sample desk (Point p)
{
    const auto depth = (p.y - plateHeight) / (height - plateHeight);
    const auto lamp = bell (p.x - plateCentre.x, 900.0f) * bell (depth, 0.9f);
    const auto grain = 0.007f * noise (p.translated (-0.5f, -0.5f), 3) + 0.003f * noise (p / 1.7f, 4);

    return graphite (0.15f + 0.055f * lamp + 0.025f * bell (depth, 0.03f) + grain);
}
} // namespace

void writeBackground (const juce::File& folder)
{
    const auto metal = [] (Point p) { return p.y < plateHeight ? namePlate (p) : desk (p); };
    auto background = shade (width, height, metal, 1).convertedToFormat (juce::Image::RGB);

    const auto lettering = [] (const juce::FillType& nameFill, const juce::FillType& versionFill)
    { return supersample (width, plateHeight, [&] (juce::Graphics& g) { drawName (g, nameFill, versionFill); }); };

    // The gradient spans one letter's height from 0, since drawLetter moves the origin to the top
    // of each letter.
    const auto polished = [] (juce::Colour top, juce::Colour foot)
    { return juce::ColourGradient::vertical (top, 0, foot, letterHeight); };

    {
        juce::Graphics g (background);
        g.drawImageAt (blurred (lettering (juce::Colours::black, juce::Colours::black), 1.0f), 0, 2);
        g.drawImageAt (blurred (lettering (colours::white (0.12f), colours::accent), 4.0f), 0, 0);
        g.drawImageAt (lettering (polished (juce::Colours::white, juce::Colour (0xffb4b8be)),
                                  polished (colours::accent.brighter (0.3f), juce::Colour (0xfff0a21c))),
                       0, 0);
    }

    writePng (folder.getChildFile ("background.png"), background);
}
} // namespace orv::artwork
