/*
 * Draws a small square icon for a site: a dark tile, the outline of the site's floor if it has
 * walls, and a motif on top. The motif functions take no arguments and return a shape in icon
 * pixels, with the origin in the middle of the tile and y pointing up. One of them is handed to
 * drawIcon, which calls it while painting. A motif is not scaled to the floor, so it has to fit
 * the narrowest plan by its own size.
 */
#include "artwork/rooms/Icons.h"

namespace orv::artwork::rooms
{
namespace
{
constexpr int iconSize = 36;
constexpr float planSize = 29.0f, narrowestPlan = 15.0f;

Shape together (std::initializer_list<Shape> parts)
{
    Shape shape;
    for (const auto& part : parts)
        shape.addPath (part);
    return shape;
}

Shape arc (Point centre, float radius, float fromDegrees, float toDegrees, float width = 1.2f)
{
    // The radius is that of the middle of the line, which extends half its width to either side.
    return sector (centre, radius - 0.5f * width, radius + 0.5f * width, fromDegrees, toDegrees);
}

Shape fan (Point conductor)
{
    auto shape = disc (conductor, 1.5f);
    // Four sectors of 39 degrees start 47 degrees apart, which leaves gaps of 8 and fills the half
    // circle exactly, as the last one ends at 180.
    for (const auto degrees : { 0.0f, 47.0f, 94.0f, 141.0f })
        shape.addPath (sector (conductor, 3.6f, 7.8f, degrees, degrees + 39.0f));
    return shape;
}

/** As large as fits, and never too narrow for a motif. Odd sizes keep a one-pixel line along a straight wall sharp. */
Shape fitted (Shape floor)
{
    const auto bounds = floor.getBounds();
    const auto scale = planSize / std::max (bounds.getWidth(), bounds.getHeight());
    // This rounds to the nearest odd number: a floor of 20 by 12 is scaled to 29 by 17.4 and
    // becomes 29 by 17. The 0.01 keeps a value just short of an even number from dropping to the
    // odd one below.
    const auto odd = [] (float pixels)
    { return std::max (narrowestPlan, 2.0f * std::floor (0.5f * pixels + 0.01f) + 1.0f); };
    const auto target = Area (odd (scale * bounds.getWidth()), odd (scale * bounds.getHeight())).withCentre ({});

    // Passing false lets width and height scale separately, so a long, thin floor is widened to
    // the minimum instead of keeping its proportions.
    floor.applyTransform (floor.getTransformToScaleToFit (target, false));
    return floor;
}
} // namespace

Shape rowsBeforeAStage()
{
    auto shape = box ({ 0.0f, 7.5f }, 12.0f, 7.0f, 1.0f);
    // Each y is where the middle of a row lies, as the arc's centre is one radius above it.
    for (const auto y : { 0.5f, -3.0f, -6.5f, -10.0f })
        shape.addPath (arc ({ 0.0f, y + 13.0f }, 13.0f, 242.0f, 298.0f, 1.4f));
    return shape;
}

Shape ringsAroundAStage()
{
    const Point centre (0.0f, 4.0f);
    auto shape = together (
        { disc (centre, 3.0f), arc (centre, 10.0f, 232.0f, 308.0f, 1.5f), arc (centre, 14.0f, 248.0f, 292.0f, 1.5f) });
    // The arcs cover 72 of every 90 degrees, which leaves four aisles of 18.
    for (const auto degrees : { 0.0f, 90.0f, 180.0f, 270.0f })
        shape.addPath (arc (centre, 6.3f, degrees - 36.0f, degrees + 36.0f, 1.8f));
    return shape;
}

Shape orchestraFan()
{
    return fan ({ 0.0f, -3.0f });
}

Shape screenAndFan()
{
    return together ({ fan ({ 0.0f, -4.0f }), box ({ 0.0f, 8.0f }, 10.0f, 2.0f) });
}

Shape faders()
{
    Shape shape;
    // The tracks are 6 apart and the caps 5 wide, so one pixel stays free between neighbouring
    // caps at any height.
    for (const auto cap : { Point (-5.5f, -2.5f), { 0.5f, 4.5f }, { 6.5f, 0.5f } })
        shape.addPath (together ({ box ({ cap.x, 0.5f }, 1.0f, 15.0f), box (cap, 5.0f, 3.0f, 0.8f) }));
    return shape;
}

Shape pianoLid()
{
    Shape shape;
    shape.startNewSubPath (-6.0f, -4.0f);
    shape.lineTo (6.0f, -4.0f);
    shape.lineTo (6.0f, -1.0f);
    shape.cubicTo (6.0f, 2.5f, 1.5f, 1.5f, 1.0f, 6.0f);
    shape.cubicTo (0.5f, 10.5f, -6.0f, 10.5f, -6.0f, 6.0f);
    shape.closeSubPath();
    return together ({ shape, box ({ 0.0f, -6.0f }, 12.0f, 2.0f), box ({ 0.0f, -10.0f }, 6.0f, 2.0f, 0.6f) });
}

Shape horseshoeOfBoxes()
{
    Shape boxes;
    for (const auto place : { Point (4.0f, 2.0f), { 4.0f, -2.0f }, { 4.0f, -6.0f }, { 2.0f, -10.0f } })
        boxes.addPath (disc (place, 1.35f));
    return together ({ box ({ 0.0f, 8.5f }, 14.0f, 5.0f, 1.0f), boxes, mirrored (boxes) });
}

Shape cross()
{
    return together ({ box ({ 0.0f, 0.0f }, 2.0f, 18.0f), box ({ 0.0f, 3.0f }, 10.0f, 2.0f) });
}

Shape lancetWindow()
{
    Shape light;
    light.startNewSubPath (1.0f, -11.0f);
    light.lineTo (5.0f, -11.0f);
    light.lineTo (5.0f, -1.0f);
    light.quadraticTo (5.0f, 1.5f, 3.0f, 3.0f);
    light.quadraticTo (1.0f, 1.5f, 1.0f, -1.0f);
    light.closeSubPath();

    auto shape = together ({ light, mirrored (light) });
    // The discs overlap their neighbours but stop 0.4 short of the common centre, so they merge
    // into one flower with a small opening.
    for (const auto degrees : { 0.0f, 90.0f, 180.0f, 270.0f })
        shape.addPath (disc (polar ({ 0.0f, 7.5f }, 2.1f, degrees), 1.7f));
    return shape;
}

Shape openAir()
{
    return together ({ disc ({}, 2.2f), arc ({}, 5.5f, 0.0f, 360.0f, 1.3f), arc ({}, 9.5f, 0.0f, 360.0f, 0.8f),
                       arc ({}, 13.5f, 0.0f, 360.0f, 0.35f) });
}

juce::Image drawIcon (const Site& site, juce::Colour colour, Motif motif)
{
    const auto paint = [&] (juce::Graphics& g)
    {
        constexpr float half = 0.5f * iconSize;
        // This flips y and moves the origin to the middle of the tile, so shapes share the
        // orientation of the rooms. In the gradients below, a positive y is therefore towards the
        // top.
        g.addTransform (Frame::scale (1.0f, -1.0f).translated (half, half));

        const juce::Colour night (0xff0d0e11);
        g.setGradientFill ({ night.interpolatedWith (colour, 0.13f), { 0.0f, half }, night, { 0.0f, -half }, false });
        g.fillPath (box ({}, iconSize, iconSize, 3.5f));
        g.setColour (juce::Colours::white.withAlpha (0.09f));
        g.fillPath (rim (box ({}, iconSize - 1.0f, iconSize - 1.0f, 3.0f), 1.0f));

        // A site without walls has no plan to outline, so its motif stands on the bare tile.
        if (! site.walls.empty())
        {
            const auto floor = fitted (site.floor);
            g.setGradientFill (
                { colour.withAlpha (0.38f), { 0.0f, 5.0f }, colour.withAlpha (0.14f), { 0.0f, -half }, true });
            g.fillPath (floor);
            g.setColour (colour.withAlpha (0.9f));
            g.fillPath (rim (floor, 1.0f));
        }

        g.setColour (colour.brighter (0.35f));
        g.fillPath (motif());
    };
    return supersample (iconSize, iconSize, paint, 8);
}
} // namespace orv::artwork::rooms
