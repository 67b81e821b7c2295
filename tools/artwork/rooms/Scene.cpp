/*
 * Keeps the relief model as a grid of finishes, 60 cells to the metre, and paints shapes into it.
 * lay() has JUCE rasterise a shape into cells with their coverage, asks the material for a finish
 * at each cell's centre and blends that over what is there, so later layers hide earlier ones.
 */
#include "artwork/rooms/Scene.h"

namespace orv::artwork::rooms
{
namespace
{
/** Lets a juce::EdgeTable report each cell of a shape with the share of it that is covered. */
template <typename Visit>
struct CellVisitor
{
    // Called at the start of a row, before its cells, which arrive without a y of their own.
    void setEdgeTableYPos (int newRow) { row = newRow; }
    void handleEdgeTablePixel (int x, int level) { visit (x, row, static_cast<float> (level) / 255.0f); }
    void handleEdgeTablePixelFull (int x) { handleEdgeTablePixel (x, 255); }
    void handleEdgeTableLineFull (int x, int width) { handleEdgeTableLine (x, width, 255); }

    void handleEdgeTableLine (int x, int width, int level)
    {
        for (int i = 0; i < width; ++i)
            handleEdgeTablePixel (x + i, level);
    }

    Visit visit;
    int row = 0;
};
} // namespace

Rgb rgb (juce::uint32 hex)
{
    // Only red, green and blue are read, so the missing alpha does not matter. A channel of 0x80
    // comes out at about 0.22.
    const juce::Colour colour (hex);
    return { std::pow (colour.getFloatRed(), displayGamma), std::pow (colour.getFloatGreen(), displayGamma),
             std::pow (colour.getFloatBlue(), displayGamma) };
}

// The members are initialised in the order of their declaration, and each needs the one before.
// The y scale is negative because row 0 is at the back; 10 by 8 metres give 600 by 480 cells,
// transparent at first.
Scene::Scene (Area picture)
    : area (picture),
      toCells (Frame::translation (-area.getBottomLeft()).scaled (cellsPerMetre, -cellsPerMetre)),
      cells (area.transformedBy (toCells).toNearestInt()),
      finishes (indexOfCell (0, cells.getHeight()), Finish { .opacity = 0.0f })
{
}

void Scene::lay (const Shape& shape, float level, const Material& material, const Frame& frame)
{
    const auto toFrame = frame.inverted();

    const auto cover = [&] (int x, int y, float share)
    {
        const auto added = material (centreOfCell (x, y).transformedBy (toFrame));
        auto& cell = finishes[indexOfCell (x, y)];
        // Opacity is blended like the rest, so a material with opacity 0 erases what it covers.
        cell = { mix (cell.colour, added.colour, share), std::lerp (cell.height, level + added.height, share),
                 mix (cell.glow, added.glow, share), std::lerp (cell.opacity, added.opacity, share) };
    };

    // Clipping to the grid here is what keeps the indices in range.
    const auto bounds = cellsOf (shape.getBoundsTransformed (frame));
    if (bounds.isEmpty())
        return;

    CellVisitor<decltype (cover)> visitor { cover };
    juce::EdgeTable (bounds, shape, frame.followedBy (toCells)).iterate (visitor);
}

float Scene::heightAt (Point point) const
{
    // A point outside the picture gets the height of the nearest border cell.
    const auto cell = point.transformedBy (toCells).toInt();
    return finishOfCell (std::clamp (cell.x, 0, cells.getWidth() - 1), std::clamp (cell.y, 0, cells.getHeight() - 1))
        .height;
}

juce::Rectangle<int> Scene::cellsOf (Area part) const
{
    return part.transformedBy (toCells).getSmallestIntegerContainer().expanded (1).getIntersection (cells);
}

Point Scene::centreOfCell (int x, int y) const
{
    const auto cell = juce::Point (x, y).toFloat().translated (0.5f, 0.5f);
    return area.getBottomLeft() + Point (cell.x, -cell.y) / cellsPerMetre;
}
} // namespace orv::artwork::rooms
