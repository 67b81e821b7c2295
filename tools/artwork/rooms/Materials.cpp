/*
 * Each function here turns its settings into a Material, a closure that works out the finish at a
 * point from that point alone and keeps nothing between calls. Screen colours go through rgb()
 * once, when the closure is made. The wooden floors find which plank a point falls on and where
 * within it, then leave the look to plank(); the paved ones hand slab() the distance to the
 * nearest joint instead. turned() and domed() wrap another material, so they can be nested.
 */
#include "artwork/rooms/Materials.h"

#include "artwork/rooms/Patterns.h"

namespace orv::artwork::rooms
{
namespace
{
/** Natural materials vary in warmth as well as in lightness. Both from -1 to 1 at the very most. */
Rgb varied (Rgb colour, float lightness, float warmth)
{
    // Red and blue move in opposite directions while green stays put: a warmth of 0.05 multiplies
    // red by 1.05 and blue by 0.95.
    return colour * Rgb { 1.0f + warmth, 1.0f, 1.0f - warmth } * (1.0f + lightness);
}

/** One plank, along x from the origin to its size. Planks with different ids look different. */
Finish plank (Rgb colour, Point point, Point size, Point id)
{
    // chance() floors the id, so the whole plank shares these two values. The shift by 71 reads
    // the second one from a different square, which keeps it independent of the first.
    const auto tone = chance (id), warmth = chance (id.translated (71.0f, 0.0f));
    // The noise changes about 19 times faster across the plank than along it, which draws it out
    // into streaks. The offsets stop a streak from running on into the next plank.
    const auto grain = noise ({ 0.9f * point.x + 50.0f * tone, 17.0f * point.y + 50.0f * warmth });
    const auto toJoint = std::min ({ point.x, size.x - point.x, point.y, size.y - point.y });
    const auto joint = smoothStep (0.022f, 0.0f, toJoint);

    return { varied (colour, 0.17f * tone + 0.09f * grain, 0.05f * warmth) * (1.0f - 0.45f * joint) };
}

/** One slab with worn edges. */
Finish slab (Rgb colour, Point onFloor, float toJoint, Point id)
{
    const auto tone = chance (id), warmth = chance (id.translated (71.0f, 0.0f));
    const auto veins = mottle (onFloor * 1.7f + Point (40.0f * tone, 0.0f));
    // Wear is read at the unshifted floor position, so its broad patches run on across joints,
    // whereas the veins break off at them.
    const auto wear = noise (onFloor * 0.3f);
    const auto joint = smoothStep (0.035f, 0.005f, toJoint);

    // The joint is also sunk by up to 1 cm, which plank() does not do.
    return { varied (colour, 0.15f * tone + 0.17f * veins + 0.08f * wear, 0.04f * warmth) * (1.0f - 0.42f * joint),
             -0.01f * joint };
}
} // namespace

Material plain (Hex hex)
{
    return [colour = rgb (hex)] (Point) { return Finish { colour }; };
}

Material glowing (Hex hex)
{
    // The colour stays black, so the surface reflects nothing and shows its glow alone.
    return [glow = rgb (hex)] (Point) { return Finish { .glow = glow }; };
}

Material carpet (Hex hex)
{
    return [colour = rgb (hex)] (Point p) { return Finish { colour * (1.0f + 0.1f * mottle (p * 1.5f)) }; };
}

Material stone (Hex hex)
{
    return [colour = rgb (hex)] (Point p) { return Finish { colour * (1.0f + 0.25f * mottle (p * 2.0f)) }; };
}

Material rug (Hex field, Hex pattern, float width, float depth)
{
    return [=, ground = rgb (field), thread = rgb (pattern)] (Point p)
    {
        const auto toEdge = std::min (0.5f * width - std::abs (p.x), 0.5f * depth - std::abs (p.y));
        // Taking absolute values repeats one quadrant in the other three, so the slanting lines
        // close into diamonds around the origin. They cross the x axis every 0.45 m and the y axis
        // about every 0.32 m.
        const auto lattice = smoothStep (0.07f, 0.02f, distanceToJoint (std::abs (p.x) + 1.4f * std::abs (p.y), 0.45f));
        // Within the outer 0.4 m this gives two stripes, centred 0.08 m and 0.32 m from the edge.
        const auto border = smoothStep (0.05f, 0.02f, distanceToJoint (toEdge - 0.08f, 0.24f));
        return Finish { mix (ground, thread, toEdge < 0.4f ? border : 0.4f * lattice)
                        * (1.0f + 0.2f * mottle (p * 5.0f)) };
    };
}

Material drapery (Hex hex)
{
    return [colour = rgb (hex)] (Point p)
    {
        // A fold comes about every 0.42 m (a full turn divided by 15), and the noise makes it
        // sway. The same value drives lightness and relief, so the ridges are the bright parts.
        const auto fold = std::sin (15.0f * p.x + 2.0f * noise ({ 1.3f * p.x, 0.4f * p.y }));
        return Finish { colour * (1.0f + 0.55f * fold), 0.04f * fold };
    };
}

Material boards (Hex hex, float width)
{
    return [width, colour = rgb (hex)] (Point p)
    {
        constexpr float length = 3.4f;
        const auto row = p.y / width;
        // The shift depends on the row alone, so it staggers the end joints from row to row but
        // keeps each plank whole. With a width of 0.22, y = 0.5 gives row 2.27: the plank numbered
        // 2, 0.06 m from its side.
        const auto column = p.x / length + chance ({ 0.0f, row });
        return plank (colour, { fraction (column) * length, fraction (row) * width }, { length, width },
                      { column, row });
    };
}

Material herringbone (Hex hex)
{
    const auto squareOn = [colour = rgb (hex)] (Point p)
    {
        constexpr float width = 0.19f, widthsPerPlank = 5.0f, period = 2.0f * widthsPerPlank;
        const Point size (widthsPerPlank * width, width);

        const auto cell = p / width;
        const auto diagonal = std::floor (cell.x) - std::floor (cell.y);
        // Subtracting a floored multiple keeps the step from 0 to 9 for negative diagonals too: -3
        // becomes 7.
        const auto step = diagonal - period * std::floor (diagonal / period);

        // Steps 0 to 4 are the five cells of a plank along x. Cell (7.3, 4.6) has step 3, so it
        // lies 3.3 widths along, and moving the id back by 3 gives all five cells the same one.
        if (step < widthsPerPlank)
            return plank (colour * 1.06f, Point (step + fraction (cell.x), fraction (cell.y)) * width, size,
                          cell.translated (-step, 0.0f));

        // Steps 9 down to 5 climb a plank along y, so x and y swap roles. Cell (7.3, 1.6) has step
        // 6 and is therefore 3 cells up from the plank's foot.
        const auto stepUp = period - 1.0f - step;
        return plank (colour * 0.94f, Point (stepUp + fraction (cell.y), fraction (cell.x)) * width, size,
                      cell.translated (0.0f, -stepUp));
    };
    return turned (squareOn, 45.0f);
}

Material chevron (Hex hex)
{
    return [colour = rgb (hex)] (Point p)
    {
        constexpr float lane = 1.0f, pitch = 0.26f;
        const auto column = p.x / lane;
        // The distance rises and falls as a zigzag with a period of two lanes. Rows slant one way
        // in one lane and back in the next, and meet at the lane edges because the zigzag has no
        // jumps.
        const auto row = (p.y + 0.6f * distanceToJoint (p.x, 2.0f * lane)) / pitch;
        const auto sheen = fraction (0.5f * column) < 0.5f ? 1.06f : 0.94f;
        return plank (colour * sheen, { fraction (column) * lane, fraction (row) * pitch }, { lane, pitch },
                      { column, row });
    };
}

Material basketParquet (Hex hex)
{
    const auto squareOn = [colour = rgb (hex)] (Point p)
    {
        constexpr float width = 0.177f, panel = 4.0f * width;
        // Half the sum of the panel numbers has a fraction of 0 or 0.5, so 0.25 parts even panels
        // from odd ones, also at negative positions.
        const auto crosswise = fraction (0.5f * (std::floor (p.x / panel) + std::floor (p.y / panel))) > 0.25f;
        const auto id = crosswise ? Point (p.y / panel, p.x / width) : Point (p.x / panel, p.y / width);
        return plank (colour * (crosswise ? 0.91f : 1.09f), { fraction (id.x) * panel, fraction (id.y) * width },
                      { panel, width }, id);
    };
    return turned (squareOn, 45.0f);
}

Material flagstones (Hex hex, float courseWidth)
{
    return [courseWidth, colour = rgb (hex)] (Point p)
    {
        const auto row = p.y / courseWidth;
        const auto length = courseWidth * (1.5f + 0.4f * chance ({ 1.0f, row }));
        // Each course slides by its own amount, and the noise stretches it unevenly so that its
        // slabs differ in length. Flooring the row keeps that noise constant across the course, so
        // the end joints stay straight.
        const auto x =
            p.x + length * (chance ({ 0.0f, row }) + 0.25f * noise ({ p.x / length, 9.0f * std::floor (row) }));
        const auto toJoint = std::min (distanceToJoint (x, length), distanceToJoint (p.y, courseWidth));
        return slab (colour, p, toJoint, { x / length, row });
    };
}

Material chequer (Hex light, Hex dark, float size)
{
    const auto squareOn = [size, even = rgb (light), odd = rgb (dark)] (Point p)
    {
        const auto id = p / size;
        const auto isOdd = fraction (0.5f * (std::floor (id.x) + std::floor (id.y))) > 0.25f;
        return slab (isOdd ? odd : even, p, std::min (distanceToJoint (p.x, size), distanceToJoint (p.y, size)), id);
    };
    return turned (squareOn, 45.0f);
}

Material rosette (Hex light, Hex dark)
{
    return [pale = rgb (light), inlay = rgb (dark)] (Point p)
    {
        constexpr float ringWidth = 0.7f, starRadius = 5.0f * ringWidth, fullTurn = juce::MathConstants<float>::twoPi;
        const auto radius = p.getDistanceFromOrigin();
        const auto angle = std::atan2 (p.y, p.x);

        if (radius < starRadius)
        {
            // Multiplying by the radius turns an angle into metres along the arc. The rays taper
            // to a point at 3.5 m and merge into a solid centre within about 1.46 m.
            const auto offRay = radius * distanceToJoint (angle, fullTurn / 8.0f);
            const auto insideStar = 0.28f * (starRadius - radius) - offRay;
            // The two sides of a ray get different strengths of inlay, which makes it look folded.
            const auto facet = fraction (8.0f * angle / fullTurn) < 0.5f ? 1.0f : 0.5f;
            return slab (insideStar > 0.0f ? mix (pale, inlay, facet) : pale, p,
                         std::min (std::abs (insideStar), starRadius - radius), {});
        }

        const auto ring = std::floor (radius / ringWidth);
        // With four slabs per ring number, a slab is about 1.1 m long at the inner edge of its
        // ring, however far out. The count is whole, so the pattern closes where the angle jumps
        // from pi to -pi.
        const auto slabAngle = fullTurn / (4.0f * ring);
        const auto toJoint =
            std::min (distanceToJoint (radius, ringWidth), radius * distanceToJoint (angle, slabAngle));
        return slab (fraction (ring / 5.0f) < 0.1f ? inlay : pale, p, toJoint, { angle / slabAngle, ring });
    };
}

Material turned (Material material, float degrees)
{
    // The point is turned back into the material's own coordinates, which makes the pattern appear
    // turned forwards.
    return [material, back = at (Point(), -degrees)] (Point p) { return material (p.transformedBy (back)); };
}

Material domed (Material material, Point centre, float radius, float rise)
{
    return [=] (Point p)
    {
        auto finish = material (p);
        // The full rise is added at the centre, three quarters of it at half the radius and none
        // at the radius. Beyond that the sign flips, so the shape laid should stay within the
        // radius.
        finish.height += rise * (1.0f - p.getDistanceSquaredFrom (centre) / (radius * radius));
        return finish;
    };
}
} // namespace orv::artwork::rooms
