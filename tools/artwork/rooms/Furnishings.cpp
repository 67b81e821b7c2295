/*
 * Builds the contents of rooms out of flat shapes, each given a height and a material. Small
 * things are added through a Piece set up on their frame, floors and parts at a fixed level go
 * straight to scene.lay, and light sources are appended to scene.lamps. Order matters: a later
 * part goes over the earlier ones, even where it is lower, so a floor has to be laid before the
 * things on it. Larger things reuse smaller ones, as terrace does with seatRows, and controlRoom
 * with the desk, chairs and sofas.
 */
#include "artwork/rooms/Furnishings.h"

#include "artwork/rooms/Lighting.h"
#include "artwork/rooms/Patterns.h"
#include "artwork/rooms/Walls.h"

namespace orv::artwork::rooms
{
namespace
{
constexpr float rowPitch = 0.95f, seatPitch = 0.58f;
constexpr Hex darkOak = 0x4a3524, lacquer = 0x202126, brass = 0x8c7040, pewter = 0x8a8d94, ivory = 0x9a9488;

/** The floor of a block, from its front edge to a distance behind it. */
Shape floorOf (const SeatBlock& block, float from, float to)
{
    // The width is an arc length, so half of it over the radius is the half angle: 20 wide at
    // radius 200 gives 0.05 radians, or 2.9 degrees. The centre lies at y = radius and 270 degrees
    // points back from it, which puts the middle of the front edge on the frame's origin.
    const auto halfSpan = juce::radiansToDegrees (0.5f * block.width / block.radius);
    return sector ({ 0.0f, block.radius }, block.radius + from, block.radius + to, 270.0f - halfSpan,
                   270.0f + halfSpan);
}

float depthOf (const SeatBlock& block)
{
    // The extra 0.35 is floor behind the last row: ten rows take 9.85.
    return rowPitch * static_cast<float> (block.numRows) + 0.35f;
}

void seat (Scene& scene, const Frame& frame, Hex upholstery)
{
    // The position is what chance works from, so the shade varies with where the seat stands. Both
    // lambdas copy the colour, since it is a local of this call.
    const auto colour = rgb (upholstery) * (1.0f + 0.1f * chance (originOf (frame) * 9.0f));
    const auto cushion = [colour] (Point) { return Finish { colour * 0.8f }; };
    const auto back = [colour] (Point) { return Finish { colour * 1.15f }; };

    const Piece piece (scene, frame);
    piece.add (box ({ 0.0f, -0.04f }, seatPitch, 0.36f), 0.25f, plain (0x2a211b));
    piece.add (box ({ 0.0f, 0.05f }, 0.46f, 0.46f, 0.12f), 0.25f, domed (cushion, { 0.0f, 0.05f }, 0.3f, 0.07f));
    piece.add (box ({ 0.0f, -0.22f }, 0.52f, 0.16f, 0.07f), 0.5f, back);
}

void drum (const Piece& piece, Point centre, float radius, float height, Hex hoop)
{
    // The hoop is a full disc. The head then goes over it, 0.05 smaller in radius and 0.02 lower,
    // which leaves the hoop showing as a raised ring.
    piece.add (disc (centre, radius), height, plain (hoop));
    piece.add (disc (centre, radius - 0.05f), height - 0.02f, domed (stone (0x6c685e), centre, radius, 0.03f));
}

// This draws the flame but adds no lamp. Callers push one lamp for their whole group of flames.
void flame (const Piece& piece, Point centre, float height)
{
    piece.add (disc (centre, 0.045f), height, glowing (0xc89a58));
}

void mixingDesk (Scene& scene, const Frame& frame)
{
    const auto controls = [] (Point p)
    {
        const auto isKnob = distanceToJoint (p.x, 0.13f) < 0.035f && distanceToJoint (p.y, 0.15f) < 0.04f;
        return Finish { rgb (isKnob && chance (p * 7.0f) > -0.5f ? 0x686d76 : 0x383c44) };
    };

    const Piece desk (scene, frame);
    desk.add (box ({}, 3.7f, 1.1f, 0.1f), 0.75f, plain (darkOak));
    desk.add (box ({ 0.0f, 0.05f }, 3.4f, 0.8f), 0.8f, controls);
    for (const auto x : { -1.15f, 0.0f, 1.15f })
        desk.add (box ({ x, 0.46f }, 0.85f, 0.08f), 1.0f, glowing (0x3d6478));
}
} // namespace

void chair (Scene& scene, const Frame& frame, Hex upholstery)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, 0.48f, 0.46f, 0.14f), 0.35f, domed (plain (upholstery), {}, 0.3f, 0.08f));
    piece.add (sector ({ 0.0f, 0.05f }, 0.26f, 0.34f, 215.0f, 325.0f), 0.7f, plain (0x75603c));
}

void seatRows (Scene& scene, const Frame& frame, const SeatBlock& block, const SeatingStyle& style)
{
    constexpr float risePerRow = 0.08f;
    const Point focus (0.0f, block.radius);

    for (auto row = 0.0f; row < static_cast<float> (block.numRows); ++row)
    {
        // Each row's floor reaches to the back of the whole block, and the next one covers all but
        // the first 0.95 of it. That makes the steps, without gaps between them, and it needs the
        // rows to run from front to back.
        scene.lay (floorOf (block, row * rowPitch, depthOf (block)), block.level + row * risePerRow,
                   carpet (style.floor), frame);

        const auto radius = block.radius + (row + 0.75f) * rowPitch;
        // Rows further back are longer, as they span the same angle at a larger radius. With a
        // width of 10 and a radius of 200, the first row is 10.04 long; less the 0.4 kept free,
        // that holds 16 seats.
        const auto numSeats = std::floor ((block.width * radius / block.radius - 0.4f) / seatPitch);

        // Places are counted from the middle of the row: 16 seats run from -7.5 to 7.5, and 3 from
        // -1 to 1. A block too narrow for a seat gets none, as the loop then ends at once.
        for (auto place = 0.5f * (1.0f - numSeats); place < 0.5f * numSeats; ++place)
        {
            // The same angle moves the seat along the arc and turns it, so that it keeps facing
            // the focus.
            const auto degrees = juce::radiansToDegrees (place * seatPitch / radius);
            seat (scene, at (frame, polar (focus, radius, 270.0f + degrees), degrees), style.upholstery);
        }
    }
}

void terrace (Scene& scene, const Frame& frame, const SeatBlock& block, const SeatingStyle& style)
{
    seatRows (scene, frame, block, style);
    // The parapet follows the outline of the whole block, so it must use the same depth as
    // seatRows. Its height is counted from the block's level and does not climb with the rows.
    scene.lay (rim (floorOf (block, 0.0f, depthOf (block)), 0.1f), block.level + 0.5f, plain (style.parapet), frame);
    // The front wall is thicker and slightly higher than the rest, and stands 0.1 out beyond the
    // front edge.
    scene.lay (floorOf (block, -0.1f, 0.14f), block.level + 0.55f, stone (style.parapet), frame);
}

void platform (Scene& scene, const Shape& shape, float level, const Material& floor, Hex nosing)
{
    // There is no frame here: the shape has to be in the scene's own coordinates already.
    scene.lay (shape, level, floor);
    scene.lay (rim (shape, 0.14f), level + 0.01f, stone (nosing));
}

void operaBox (Scene& scene, const Frame& frame, Hex velvet, Hex gilt)
{
    Shape front;
    front.startNewSubPath (-1.3f, 0.0f);
    front.lineTo (-1.3f, 1.5f);
    front.cubicTo (-1.0f, 2.5f, 1.0f, 2.5f, 1.3f, 1.5f);
    front.lineTo (1.3f, 0.0f);
    front.closeSubPath();

    scene.lay (front, 1.0f, carpet (0x40201f), frame);
    // The angle has the opposite sign to x: the chair at 0.62 is turned by -12.4 degrees, where
    // seatRows would turn a seat on that side by a positive angle. The chairs thus fan outwards
    // instead of facing one point.
    for (const auto place : { Point (-0.62f, 1.4f), { 0.0f, 1.6f }, { 0.62f, 1.4f }, { -0.4f, 0.6f }, { 0.4f, 0.6f } })
        chair (scene, at (frame, place, -20.0f * place.x), velvet);

    scene.lay (rim (front, 0.26f), 1.6f, stone (gilt), frame);
    scene.lay (rim (front, 0.12f), 1.65f, plain (velvet), frame);
    // Lamps are held in the scene's coordinates, so the position has to be taken through the frame
    // first.
    scene.lamps.push_back (lantern (Point (0.0f, 1.2f).transformedBy (frame), 3.6f, 1.2f, candleLight * 0.45f));
}

void curtain (Scene& scene, const Frame& frame, float width, float fullness, Hex cloth)
{
    Shape folds;
    // Folds are 0.4 wide but only 0.3 apart, so neighbours overlap and the cloth has no gaps. The
    // noise varies their depth a little along the width.
    for (auto x = -0.5f * width; x < 0.5f * width; x += 0.3f)
        folds.addPath (box ({ x, 0.0f }, 0.4f, fullness * (1.0f + 0.1f * noise ({ 2.0f * x, 0.0f })), 0.2f));
    Piece (scene, frame).add (folds, 1.8f, drapery (cloth));
}

void musicStand (Scene& scene, const Frame& frame)
{
    const Piece piece (scene, frame);
    piece.add (box ({ 0.0f, -0.55f }, 0.42f, 0.42f, 0.1f), 0.4f, plain (0x303034));
    piece.add (box ({}, 0.5f, 0.22f), 0.9f, plain (lacquer));
    piece.add (box ({ 0.0f, -0.02f }, 0.38f, 0.14f), 0.92f, glowing (0x74664c));
    // This lamp's height is measured from what already lies at the stand, so it rises with a
    // platform. The other lamps in these furnishings hang at fixed heights.
    scene.lamps.push_back (
        lantern (originOf (frame), scene.heightAt (originOf (frame)) + 2.0f, 0.6f, candleLight * 1.1f));
}

void organ (Scene& scene, const Frame& frame, float width)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, width + 0.6f, 1.9f, 0.1f), 0.6f, boards (darkOak));

    // The ranks run from back to front and get lower: 1.7, 1.2 and 0.75.
    for (const auto rank : { -0.5f, 0.0f, 0.45f })
        for (auto x = 0.0f; x < 0.5f * width;)
        {
            // The big pipes gather in five towers.
            const auto tower = smoothStep (0.12f * width, 0.0f, distanceToJoint (x, 0.23f * width));
            // At the middle of a tower the value is 1 and a pipe of the middle rank has radius
            // 0.2; between towers it falls to nearly 0.08. The radius stays above zero for all
            // three ranks, which the loop needs in order to end.
            const auto radius = 0.08f + 0.12f * tower - 0.05f * rank;

            // Only one half is worked out, and each pipe is repeated at -x. The first pipe, at x =
            // 0, falls on its own mirror image.
            for (const auto centre : { Point (x, rank + 0.25f * tower), { -x, rank + 0.25f * tower } })
            {
                piece.add (disc (centre, radius), 1.2f - rank, domed (plain (pewter), centre, radius, 0.1f));
                piece.add (disc (centre, 0.5f * radius), 1.1f - rank, plain (lacquer));
            }
            // The step is the diameter of the pipe just placed plus a gap of 0.05, so wide pipes
            // take more room.
            x += 2.0f * radius + 0.05f;
        }
}

void pew (Scene& scene, const Frame& frame, float length)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, length, 0.44f), 0.4f, boards (darkOak));
    piece.add (box ({ 0.0f, -0.24f }, length, 0.11f), 0.75f, stone (0x5c432c));
    for (const auto end : { -0.5f, 0.5f })
        piece.add (box ({ end * length, -0.03f }, 0.1f, 0.6f, 0.04f), 0.8f, plain (0x5c432c));
}

void pier (Scene& scene, const Frame& frame, float radius, Hex colour)
{
    constexpr float height = 4.0f;
    const Piece piece (scene, frame);
    piece.add (polygon ({ { 1.75f * radius, 0.0f },
                          { 0.0f, 1.75f * radius },
                          { -1.75f * radius, 0.0f },
                          { 0.0f, -1.75f * radius } }),
               0.2f, stone (colour));
    // The rounded foot goes on the square base, and both must come before the cluster that rises
    // from them.
    piece.add (disc ({}, 1.2f * radius), 0.45f, domed (stone (colour), {}, 1.2f * radius, 0.6f));

    // A core with eight shafts, cut through like the walls.
    const auto cluster = [&] (float margin, const Material& material)
    {
        piece.add (disc ({}, 0.75f * radius + margin), height, material);
        for (const auto degrees : { 0.0f, 90.0f, 180.0f, 270.0f })
        {
            piece.add (disc (polar ({}, 0.82f * radius, degrees), 0.3f * radius + margin), height, material);
            piece.add (disc (polar ({}, 0.76f * radius, degrees + 45.0f), 0.17f * radius + margin), height, material);
        }
    };
    // Both passes have the same height. The wider, lighter one goes first, so that a border 0.05
    // wide is left around the darker one; the other way round it would cover it.
    cluster (0.05f, glowing (0x55565c));
    cluster (0.0f, glowing (0x1c1d21));
}

void altar (Scene& scene, const Frame& frame)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, 2.8f, 1.2f, 0.05f), 0.9f, stone (0x6c665c));
    piece.add (box ({}, 2.9f, 0.7f), 0.92f, carpet (0x807a6e));
    piece.add (box ({}, 0.5f, 1.24f), 0.93f, carpet (0x5c2426));
    for (const auto x : { -1.1f, -0.7f, 0.7f, 1.1f })
        flame (piece, { x, -0.2f }, 1.1f);
    // One lamp in the middle lights for all four candles.
    scene.lamps.push_back (lantern (originOf (frame), 4.0f, 2.4f, candleLight * 0.7f));
}

void candleStand (Scene& scene, Point position)
{
    const Piece piece (scene, at (position));
    piece.add (rim (disc ({}, 0.24f), 0.06f), 0.5f, plain (brass));
    for (auto degrees = 0.0f; degrees < 360.0f; degrees += 60.0f)
        flame (piece, polar ({}, 0.24f, degrees), 0.5f);
    scene.lamps.push_back (lantern (position, 2.8f, 1.8f, candleLight * 0.8f));
}

void grandPiano (Scene& scene, const Frame& frame)
{
    Shape lid;
    lid.startNewSubPath (-0.78f, 0.0f);
    lid.lineTo (0.78f, 0.0f);
    lid.lineTo (0.78f, 0.55f);
    lid.cubicTo (0.78f, 1.1f, 0.2f, 1.0f, 0.16f, 1.85f);
    lid.cubicTo (0.12f, 2.6f, -0.78f, 2.6f, -0.78f, 1.9f);
    lid.closeSubPath();

    // The lid is brightest along the line x + y = 0.8 and fades to the dark tone 0.55 to either
    // side of that sum. At the origin, where the sum is 0.8 off, it is fully dark.
    const auto polish = [] (Point p)
    { return Finish { mix (rgb (0x15161a), rgb (0x3c3f48), smoothStep (0.55f, 0.0f, std::abs (p.y + p.x - 0.8f))) }; };

    const Piece piece (scene, frame);
    piece.add (box ({ 0.0f, -0.72f }, 0.85f, 0.36f, 0.05f), 0.45f, plain (lacquer));
    piece.add (box ({ 0.0f, -0.1f }, 1.56f, 0.3f), 0.7f, plain (lacquer));
    piece.add (box ({ 0.0f, -0.14f }, 1.36f, 0.15f), 0.72f, plain (ivory));
    piece.add (lid, 0.9f, polish);
    piece.add (rim (lid, 0.04f), 0.9f, plain (0x4a4c54));
}

void timpani (Scene& scene, const Frame& frame)
{
    const Piece piece (scene, frame);
    // The drums stand on an arc around the player, at 18, 65, 112 and 159 degrees, with radii from
    // 0.34 to 0.43. Neighbouring centres are 0.837 apart and the two largest radii add up to 0.83,
    // so a larger drum or a smaller angle would make them collide.
    for (const auto size : { 0.0f, 1.0f, 2.0f, 3.0f })
        drum (piece, polar ({}, 1.05f, 18.0f + 47.0f * size), 0.34f + 0.03f * size, 0.7f, 0x8a5632);
    piece.add (disc ({}, 0.19f), 0.5f, plain (lacquer));
}

void drumKit (Scene& scene, const Frame& frame)
{
    const Piece piece (scene, frame);
    piece.add (disc ({ 0.0f, -0.6f }, 0.19f), 0.4f, plain (lacquer));
    piece.add (box ({ 0.0f, 0.45f }, 0.58f, 0.5f, 0.04f), 0.45f, plain (0x5a2626));
    drum (piece, { -0.35f, -0.1f }, 0.21f, 0.55f, pewter);
    drum (piece, { 0.5f, -0.2f }, 0.25f, 0.5f, pewter);
    // These two overlap the box in front of the player, so they have to be added after it.
    drum (piece, { -0.19f, 0.3f }, 0.17f, 0.65f, pewter);
    drum (piece, { 0.19f, 0.3f }, 0.18f, 0.65f, pewter);
    for (const auto centre : { Point (-0.8f, -0.15f), { -0.62f, 0.5f }, { 0.72f, 0.36f } })
        piece.add (disc (centre, 0.24f), 0.8f, domed (plain (brass), centre, 0.24f, 0.1f));
}

void amplifier (Scene& scene, const Frame& frame)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, 0.8f, 0.42f, 0.05f), 0.6f, plain (0x2c2d31));
    piece.add (box ({ 0.0f, 0.13f }, 0.66f, 0.07f), 0.6f, plain (brass));
}

void acousticScreen (Scene& scene, const Frame& frame, Hex cloth)
{
    const Piece piece (scene, frame);
    for (const auto x : { -0.6f, 0.6f })
        piece.add (box ({ x, 0.0f }, 0.08f, 0.66f), 0.08f, plain (lacquer));
    piece.add (box ({}, 1.6f, 0.28f, 0.04f), 1.3f, plain (0x7a6244));
    piece.add (box ({}, 1.46f, 0.18f), 1.3f, carpet (cloth));
}

void sofa (Scene& scene, const Frame& frame, Hex upholstery)
{
    const Piece piece (scene, frame);
    piece.add (box ({}, 2.3f, 0.9f, 0.14f), 0.6f, carpet (upholstery));
    // The cushions are lower than the body and go over it, which leaves the body standing as a
    // back 0.25 deep and as arms about 0.2 wide.
    for (const auto centre : { Point (-0.63f, 0.13f), { 0.0f, 0.13f }, { 0.63f, 0.13f } })
        piece.add (box (centre, 0.62f, 0.66f, 0.06f), 0.35f, domed (carpet (upholstery), centre, 0.4f, 0.08f));
}

void layRug (Scene& scene, const Frame& frame, Point size, Hex field, Hex pattern)
{
    Piece (scene, frame).add (box ({}, size.x, size.y), 0.02f, rug (field, pattern, size.x, size.y));
}

void controlRoom (Scene& scene, const Frame& frame, float width, float depth)
{
    constexpr float lean = 0.4f, thickness = 0.3f;

    Outline outline {
        { -0.42f * width, -depth }, { 0.42f * width, -depth }, { 0.5f * width, -lean }, { -0.5f * width, -lean }
    };
    // From here on the outline is in the scene's coordinates, since polygon and raiseWalls are
    // used without a frame. The furniture below still goes through the frame.
    for (auto& corner : outline)
        corner.applyTransform (frame);

    scene.lay (polygon (outline), 0.0f, carpet (0x34373e));
    // The desk and chairs keep fixed distances from the origin, whatever the depth, so the room
    // must be deeper than the 2.3 at which the chairs stand.
    mixingDesk (scene, at (frame, { 0.0f, -1.3f }));
    for (const auto x : { -1.0f, 1.0f })
    {
        chair (scene, at (frame, { 0.6f * x, -2.3f }), lacquer);
        // The sign of x picks the side and the turn together, so the two sofas face each other
        // across the room.
        sofa (scene, at (frame, { 0.34f * width * x, -0.5f * depth - 0.2f }, 90.0f * x), 0x5a3e2c);
    }

    raiseWalls (scene, outline, { slats (0x4a3c30), 2.0f, lean, thickness });
    // The window is laid after the walls and lies from 0.12 to 0.28 ahead of the origin, beyond
    // the front edge of the floor.
    scene.lay (box ({ 0.0f, 0.2f }, 0.5f * width, 0.16f), 3.0f, glowing (0x2f4654), frame);
    scene.lamps.push_back (
        lantern (Point (0.0f, -0.5f * depth).transformedBy (frame), 2.9f, 0.4f * width, stageLight * 0.6f));
}
} // namespace orv::artwork::rooms
