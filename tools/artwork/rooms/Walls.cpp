/*
 * Raises walls around an outline and supplies the facings that cover them. A wall seen from above
 * is spread over a strip that leans outwards from its foot on the outline to its top. raiseFace()
 * converts each point of that strip to wall coordinates, with x counting bays and y going from 0
 * at the foot to 1 at the top, and asks the facing for a finish. Most facings pass their colour
 * through washed(), which adds the lamplight as glow.
 */
#include "artwork/rooms/Walls.h"

#include "artwork/rooms/Patterns.h"

namespace orv::artwork::rooms
{
namespace
{
constexpr float wallHeight = 3.0f;

/** 0 in the middle of a bay, 0.5 at its ends. */
float offCentre (Point onWall)
{
    return std::abs (fraction (onWall.x) - 0.5f);
}

/** How far inside an upright rectangle in the middle of the bay; negative outside. */
float insidePanel (Point onWall, float halfWidth, float bottom, float top)
{
    // Sideways distances count twice, as they are shares of a bay and not of the height.
    return std::min ({ 2.0f * (halfWidth - offCentre (onWall)), onWall.y - bottom, top - onWall.y });
}

/** Every bay has a lamp at its top, which throws a scallop of light down the wall. */
Finish washed (Rgb colour, Point onWall)
{
    // The lamp sits just above the wall, so the drop is 0.05 at the top and 1.05 at the foot. The
    // root is what makes the light widen quickly at first and then more slowly.
    const auto drop = 1.05f - onWall.y;
    const auto spread = offCentre (onWall) / (0.1f + 0.42f * std::sqrt (std::max (0.0f, drop)));
    const auto scallop = std::exp (-2.0f * spread * spread) * smoothStep (1.25f, 0.1f, drop);
    // Half the colour is left to reflect the scene's own lamps; the glow does not depend on them.
    return { .colour = colour * 0.5f,
             .glow = colour * Rgb { 1.0f, 0.86f, 0.68f } * (0.01f + 0.1f * onWall.y + 0.75f * scallop) };
}

void raiseFace (Scene& scene, Edge foot, Edge top, const Walls& walls)
{
    // In this frame x runs along the wall and +y into the room, so the distance outwards is -y.
    const auto toWall = middleOf (foot).inverted();
    const auto numBays = static_cast<float> (baysAlong (foot, walls.bayWidth).size());

    // Walls that meet at an angle are told apart by how they are turned to the light.
    const auto shade = 0.8f + 0.22f * std::sin (foot.getAngle() + 2.6f);

    // Bays fan out towards the corners as in perspective, except where a jutting corner would only slant them.
    const auto along = [&] (Point p) { return p.transformedBy (toWall).x; };
    // At a corner that juts into the room the top is shorter than the foot. If that corner is a
    // right angle, the difference is the whole lean, well over the half that counts here.
    const auto juts =
        std::max (along (top.getStart()) - along (foot.getStart()), along (foot.getEnd()) - along (top.getEnd()))
        > 0.5f * walls.lean;
    const auto bayTops = juts ? foot : top;

    const auto face = [&] (Point point)
    {
        // With a lean of 1.2, a point 0.3 outside the foot is a quarter of the way up. The lean
        // must not be zero.
        const auto up = std::clamp (-point.transformedBy (toWall).y / walls.lean, 0.0f, 1.0f);
        const auto start = std::lerp (along (foot.getStart()), along (bayTops.getStart()), up);
        const auto end = std::lerp (along (foot.getEnd()), along (bayTops.getEnd()), up);

        // The ends of the bays are interpolated at this height, so a whole number of bays fits
        // between them.
        auto finish = walls.facing ({ juce::jmap (along (point), start, end, 0.0f, numBays), up });
        finish.height += up * wallHeight;
        finish.glow = finish.glow * shade;
        return finish;
    };
    scene.lay (polygon ({ foot.getStart(), top.getStart(), top.getEnd(), foot.getEnd() }), 0.0f, face);
}

Shape between (const Outline& inner, const Outline& outer)
{
    auto shape = polygon (outer);
    shape.addPath (polygon (inner));
    // Both outlines may run the same way round, in which case the non-zero rule would fill the
    // hole. The even-odd rule leaves it open whatever their directions.
    shape.setUsingNonZeroWinding (false);
    return shape;
}
} // namespace

Facing slats (Hex wood)
{
    return [colour = rgb (wood)] (Point p)
    {
        constexpr float slatsPerBay = 12.0f;
        const auto gap = smoothStep (0.25f, 0.05f, distanceToJoint (p.x * slatsPerBay, 1.0f));
        // chance() floors the slat's number, which goes on counting from bay to bay, so each slat
        // keeps one tone across its width.
        return washed (colour * (1.0f + 0.2f * chance ({ p.x * slatsPerBay, 0.0f })) * (1.0f - 0.65f * gap), p);
    };
}

Facing acousticPanels (Hex cloth, Hex wood)
{
    return [absorber = rgb (cloth), battens = slats (wood)] (Point p)
    {
        const auto inside = insidePanel (p, 0.33f, 0.18f, 0.88f);
        // Seams at 0.11 on either side of the middle cut the panel, 0.66 of a bay wide, into three
        // equal parts.
        const auto seam = 0.55f + 0.45f * smoothStep (0.0f, 0.02f, std::abs (offCentre (p) - 0.11f));

        auto finish = inside > 0.0f ? washed (absorber * seam, p) : battens (p);
        // The glow drops to a quarter at the panel's edge, on both sides of it, as a shadow line.
        finish.glow = finish.glow * (0.25f + 0.75f * smoothStep (0.0f, 0.07f, std::abs (inside)));
        return finish;
    };
}

Facing barrelDiffusers (Hex cloth, Hex wood)
{
    return [absorber = rgb (cloth), barrel = rgb (wood)] (Point p)
    {
        if (offCentre (p) > 0.36f)
            return washed (absorber, p);

        // The middle 0.72 of the bay holds three barrels, each 0.24 wide. Below, the sine rounds
        // them off and the falling factor makes the side where across is small the brighter one.
        const auto across = fraction ((fraction (p.x) - 0.14f) / 0.24f);
        return washed (barrel * (0.2f + std::sin (juce::MathConstants<float>::pi * across) * (1.3f - 0.7f * across)),
                       p);
    };
}

Facing panelling (Hex paint, Hex moulding)
{
    return [field = rgb (paint), gilt = rgb (moulding)] (Point p)
    {
        const auto toMoulding = std::min (std::abs (insidePanel (p, 0.36f, 0.32f, 0.88f)), std::abs (p.y - 0.18f));
        const auto pilaster = smoothStep (0.43f, 0.45f, offCentre (p));
        // The larger of the two shares is taken, not their sum, so the mix never goes beyond pure
        // gilt.
        return washed (mix (field, gilt, std::max (smoothStep (0.04f, 0.01f, toMoulding), 0.7f * pilaster)), p);
    };
}

Facing masonry (Hex stone, Hex glass)
{
    return [ashlar = rgb (stone), pane = rgb (glass)] (Point p)
    {
        // Every course is shifted by half a block against the one below. Nine blocks to a bay is a
        // whole number, so the bond carries on into the next bay.
        const auto course = 6.0f * p.y, block = 9.0f * p.x + 0.5f * std::floor (course);
        const auto joint =
            smoothStep (0.14f, 0.0f, std::min (distanceToJoint (course, 1.0f), 3.0f * distanceToJoint (block, 1.0f)));
        const auto colour = ashlar * (1.0f + 0.2f * chance ({ block, course })) * (1.0f - 0.45f * joint);

        const auto arch = std::max (0.0f, (p.y - 0.6f) / 0.32f);
        // The sides are straight up to 0.6 and then close to a point at 0.92. At 0.76, arch is 0.5
        // and the half width has shrunk from 0.13 to 0.0975.
        const auto inside = std::min (4.0f * (0.13f * (1.0f - arch * arch) - offCentre (p)), p.y - 0.2f);
        if (inside < 0.0f)
            return Finish { .colour = colour * 0.5f,
                            .glow = colour * (0.03f + 0.16f * p.y + 0.25f * smoothStep (-0.3f, 0.0f, inside)) };

        // Bars at 0.043 on either side of the middle divide the window into three lights. The
        // second factor darkens a frame around the glass.
        const auto mullions =
            smoothStep (0.0f, 0.012f, std::abs (offCentre (p) - 0.043f)) * smoothStep (0.02f, 0.06f, inside);
        const Point quarry (36.0f * p.x, 9.0f * p.y);
        const auto tint = 0.3f * chance (quarry.translated (0.0f, 20.0f));
        return Finish { .glow = pane * Rgb { 1.0f + tint, 1.0f, 1.0f - tint } * (1.0f + 0.3f * chance (quarry))
                                * mullions };
    };
}

void trimTo (Scene& scene, const Outline& outline)
{
    // The margin keeps the outer rectangle clear of the outline, so that the outline is a hole in
    // it.
    const auto all = scene.getArea().getUnion (polygon (outline).getBounds()).expanded (1.0f);
    scene.lay (between (outline, { all.getTopLeft(), all.getTopRight(), all.getBottomRight(), all.getBottomLeft() }),
               0.0f, [] (Point) { return Finish { .opacity = 0.0f }; });
}

void raiseWalls (Scene& scene, const Outline& outline, const Walls& walls)
{
    // Both have as many corners as the outline and in the same order, so one index finds the same
    // corner in all three.
    const auto top = expanded (outline, walls.lean), outside = expanded (outline, walls.lean + walls.thickness);

    // Black goes down first, so that cells which the faces cover only in part blend with it and
    // not with whatever was laid there before.
    scene.lay (between (outline, outside), 0.0f, plain (0x000000));

    for (size_t i = 0; i < outline.size(); ++i)
    {
        const auto next = (i + 1) % outline.size();
        raiseFace (scene, { outline[i], outline[next] }, { top[i], top[next] }, walls);
    }

    // The cut through the wall, as on a drawing.
    scene.lay (between (top, outside), wallHeight, glowing (0x17181c));
    // The lines come last because they straddle the edges of the cut and would otherwise be half
    // hidden by it.
    scene.lay (rim (polygon (top), 0.05f), wallHeight, glowing (0x45464c));
    scene.lay (rim (polygon (outside), 0.04f), wallHeight, glowing (0x2a2c32));
}
} // namespace orv::artwork::rooms
