/*
 * Furnishes nine rooms, each through a function that adds layers, furniture and lamps to a Scene,
 * measured in part from a Site. The functions keep to one order: the floor goes down first, then
 * stages, seats and instruments over it, then enclose() trims the scene and raises the walls, and
 * lightStage() follows. The control rooms beyond the walls and the piers on the corners of the
 * church are added after enclose(), so that the trim does not reach them. Along y, the audience
 * has the low values and the back of the stage the high ones.
 */
#include "artwork/rooms/Interiors.h"

#include "artwork/rooms/Furnishings.h"
#include "artwork/rooms/Lighting.h"
#include "artwork/rooms/Walls.h"

namespace orv::artwork::rooms
{
namespace
{
// Mirrors a place about the centre line x = 0: side * 5.4f gives -5.4 and then 5.4.
constexpr float sides[] { -1.0f, 1.0f };

/** A key light on the ensemble, a weaker and wider one that spills into the room, and a cool fill for the rest. */
void lightStage (Scene& scene, const Site& site, Rgb light)
{
    // The depth is read from getBottom() alone, which suits a stage that begins near y = 0. With a
    // bottom of 10, the centre lies at 3.2 and the radius is 5.2, so the key light's ellipse runs
    // from -2.0 to 8.4. The second lamp doubles the radii and runs from -7.2 to 13.6.
    const Point centre (0.0f, 0.32f * site.stage.getBottom());
    const Point radii (0.5f * site.stage.getWidth(), 0.52f * site.stage.getBottom());

    // Ambient light is assigned here, whereas lamps are added. A room that wants its own ambient
    // light has to set it after this call, as cathedral() does.
    scene.ambientLight = { 0.11f, 0.125f, 0.16f };
    scene.lamps.push_back (spotlight (centre + Point (-7.0f, 5.0f), 15.0f, centre, radii, light * 0.75f));
    scene.lamps.push_back (spotlight (centre + Point (3.0f, 1.0f), 13.0f, centre, radii * 2.0f, light * 0.3f));
}

/** Builds the walls, and lets the lamp of each bay fall on the floor below it. */
void enclose (Scene& scene, const Site& site, const Walls& walls, Rgb wallLight = stageLight * 0.3f)
{
    // The trim has to come first, as the walls and anything placed later may stand outside the
    // outline. It also lets a room lay strips and platforms longer than its floor.
    trimTo (scene, site.walls);
    raiseWalls (scene, site.walls, walls);

    // Each lantern hangs 0.7 inside the wall at the middle of its bay. Its radius follows the bay
    // width, 1.08 for a bay of 3.0, so the rhythm of the pools survives a change of width.
    for (const auto wall : edgesOf (site.walls))
        for (const auto& bay : baysAlong (wall, walls.bayWidth))
            scene.lamps.push_back (
                lantern (originOf (at (bay, { 0.0f, 0.7f })), 4.5f, 0.36f * walls.bayWidth, wallLight));
}

/** A band of another wood or stone along the walls. */
void layBorder (Scene& scene, const Site& site, float inset, float width, const Material& material)
{
    // A negative expansion moves the outline inwards, so the band follows the walls around every
    // corner. It lies at floor level and must therefore be laid after the floor.
    scene.lay (rim (polygon (expanded (site.walls, -inset)), width), 0.0f, material);
}

/** A stage from side to side whose front edge bows out towards the audience. */
Shape apron (float halfWidth, float front, float bow, float back)
{
    Shape shape;
    // The control point lies as far before the front as the two corners lie behind it, so the
    // middle of the curve touches front exactly. With a front of -2.6 and a bow of 2.0, the
    // corners are at -0.6, the control point is at -4.6 and the middle is at -2.6. A bow of 0
    // gives a straight edge.
    shape.startNewSubPath (-halfWidth, front + bow);
    shape.quadraticTo (0.0f, front - bow, halfWidth, front + bow);
    shape.lineTo (halfWidth, back);
    shape.lineTo (-halfWidth, back);
    shape.closeSubPath();
    return shape;
}

/** A rectangle on the centre line. */
Shape strip (float halfWidth, float front, float back)
{
    // The front must be the smaller y. A front of -10.0 and a back of -2.9 give a box 7.1 long
    // around y = -6.45.
    return box ({ 0.0f, 0.5f * (front + back) }, 2.0f * halfWidth, back - front);
}

// Stands screens 1.0 in from the wall, at distances measured from its middle. The sine of the
// place turns each by up to 14 degrees, which looks casual yet comes out the same on every run; a
// screen at 1.2 turns by about 9.5 degrees.
void screensAlong (Scene& scene, Edge wall, std::initializer_list<float> places, Hex cloth)
{
    for (const auto x : places)
        acousticScreen (scene, at (middleOf (wall), { x, 1.0f }, 14.0f * std::sin (2.0f * x)), cloth);
}

void spareChairsAlong (Scene& scene, Edge wall, float from, float to, Hex upholstery)
{
    for (auto x = from; x < to; x += 0.68f)
        chair (scene, at (middleOf (wall), { x, 0.95f }, 6.0f * std::sin (7.0f * x)), upholstery);
}

/** A pool of warm light on an instrument that waits at the side. */
void pickOut (Scene& scene, Point position)
{
    scene.lamps.push_back (
        spotlight (position + Point (-1.0f, 1.5f), 6.0f, position, { 2.2f, 2.2f }, candleLight * 0.5f));
}

/** Beyond a wall of the usual build. */
Frame behind (Edge wall)
{
    // In the frame of a wall, positive y leads into the room and negative y out of it.
    return at (middleOf (wall), { 0.0f, -1.45f });
}
} // namespace

// A shoebox in oak and red plush, with side balconies, choir seats and an organ.
void concertHallA (Scene& scene, const Site& site)
{
    constexpr Hex oak = 0x57432f;
    constexpr SeatingStyle style { .upholstery = 0x6e302e, .floor = 0x3e302c, .parapet = 0x6e5438 };
    // The choir seats below are placed from the same back edge as the platform, so both follow the
    // stage of the Site.
    const auto halfWidth = 0.5f * site.stage.getWidth() + 0.4f, back = site.stage.getBottom() + 0.3f;

    scene.lay (site.floor, 0.0f, carpet (style.floor));

    // The blocks lie on one arc around a point far up the stage and all face it. The arc meets the
    // centre line at 24.0 - 27.3 = -3.3, just before the platform at -2.6. A step of 13.7 degrees
    // is about 6.5 along the arc, so blocks 5.9 wide leave aisles of about 0.6.
    const Point focus (0.0f, 24.0f);
    for (const auto degrees : { 256.3f, 270.0f, 283.7f })
        seatRows (scene, facing (polar (focus, 27.3f, degrees), focus),
                  { .width = 5.9f, .numRows = 7, .radius = 27.3f }, style);

    platform (scene, apron (halfWidth, -2.6f, 2.0f, back), 0.7f, boards (oak), style.parapet);

    for (const auto side : sides)
    {
        for (const auto& bay : baysAlong (site.wallNear ({ side * 14.0f, 0.0f }), 6.2f))
            terrace (scene, at (bay, { 0.0f, 2.3f }), { .width = 5.6f, .numRows = 2, .level = 0.8f }, style);

        // Each choir block spans 0.5 to 10.3 from the centre line, which leaves a gap of 1.0
        // between them. The half turn makes them look down the hall over the stage.
        terrace (scene, at ({ side * 5.4f, back + 0.4f }, 180.0f), { .width = 9.8f, .numRows = 3, .level = 0.8f },
                 style);
    }

    organ (scene, at ({ 0.0f, 19.9f }, 180.0f), 15.0f);
    scene.lamps.push_back (spotlight ({ 0.0f, 17.0f }, 12.0f, { 0.0f, 19.5f }, { 7.0f, 1.8f }, stageLight * 0.5f));

    enclose (scene, site, { .facing = panelling (0x57412d, 0x84693f), .bayWidth = 3.1f });
    lightStage (scene, site, stageLight);
}

// A vineyard: terraces of blue-green seats all around a stage of pale maple.
void concertHallB (Scene& scene, const Site& site)
{
    constexpr Hex maple = 0x564a3a;
    constexpr SeatingStyle style { .upholstery = 0x386268, .floor = 0x34383a, .parapet = 0x7c6a4e };
    constexpr float stageRadius = 11.3f, stageFront = -2.7f;
    const Point centre (0.0f, site.stage.getBottom() - 7.5f);

    scene.lay (site.floor, 0.0f, carpet (style.floor));

    // A circle, cut off towards the stalls.
    Outline stage;
    for (auto degrees = 0.0f; degrees < 360.0f; degrees += 1.0f)
    {
        const auto point = polar (centre, stageRadius, degrees);
        // Points of the circle that fall before a shallow curve are lifted onto it, with x
        // unchanged, so the outline keeps its order. The curve is at -2.7 in the middle and at
        // -2.2 where x is 5.
        stage.push_back (point.withY (std::max (point.y, stageFront + 0.02f * point.x * point.x)));
    }
    platform (scene, polygon (stage), 0.6f, turned (boards (maple), 90.0f), style.parapet);

    // The arc of the stalls passes the centre line at 22.3 - 25.6 = -3.3, which is 0.6 before the
    // edge of the stage.
    const Point focus (0.0f, stageFront + 25.0f);
    for (const auto degrees : { 260.7f, 279.3f })
        seatRows (scene, facing (polar (focus, 25.6f, degrees), focus),
                  { .width = 7.5f, .numRows = 4, .radius = 25.6f }, style);

    struct Terrace
    {
        float radius, fromDegrees, toDegrees;
        int numRows;
    };

    // The first four blocks form the inner ring and the last four the ring behind them, in the
    // same order. An outer radius depends on the rows in front of it: 16.7 behind four rows, 15.7
    // behind three and 14.8 behind two. Changing a row count in the inner ring means moving the
    // block behind it too.
    constexpr Terrace rightHalf[] { { 12.0f, -44.0f, -12.0f, 4 }, { 12.0f, -8.0f, 22.0f, 2 },
                                    { 12.0f, 26.0f, 55.0f, 4 },   { 12.0f, 59.0f, 88.0f, 3 },
                                    { 16.7f, -49.0f, -12.0f, 6 }, { 14.8f, -8.5f, 22.5f, 5 },
                                    { 16.7f, 25.5f, 55.5f, 5 },   { 15.7f, 58.5f, 88.5f, 3 } };

    // Each block is placed by its middle angle and mirrored by taking that from 180 degrees: -44
    // to -12 gives -28 and 208. The width is the length of the arc, here about 6.7 at radius 12,
    // and the level rises with the radius, from 0.24 at 12.0 to about 0.8 at 16.7.
    for (const auto& [radius, from, to, numRows] : rightHalf)
        for (const auto degrees : { 0.5f * (from + to), 180.0f - 0.5f * (from + to) })
            terrace (scene, facing (polar (centre, radius, degrees), centre),
                     { radius * juce::degreesToRadians (to - from), numRows, radius, 0.12f * (radius - 10.0f) }, style);

    enclose (scene, site, { .facing = slats (maple), .bayWidth = 3.0f });
    lightStage (scene, site, { 0.95f, 0.93f, 0.9f });
}

// Wide and workmanlike: oak herringbone and slate-blue absorbers.
void scoringStageA (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x435264, oak = 0x554532;

    scene.lay (site.floor, 0.0f, herringbone (oak));
    layBorder (scene, site, 0.25f, 0.5f, stone (0x3a2e22));

    grandPiano (scene, at ({ -11.2f, -4.6f }, 20.0f));
    timpani (scene, facing ({ 12.2f, -4.4f }, {}));
    pickOut (scene, { -11.2f, -4.0f });
    pickOut (scene, { 11.6f, -4.2f });
    spareChairsAlong (scene, site.wallNear ({ 7.0f, -6.5f }), -4.0f, 0.5f, cloth);
    screensAlong (scene, site.wallNear ({ -14.0f, 0.0f }), { -5.2f, -3.3f, -1.4f }, cloth);
    screensAlong (scene, site.wallNear ({ 14.0f, 0.0f }), { 1.2f, 3.1f }, cloth);

    enclose (scene, site, { .facing = acousticPanels (cloth, 0x5c4a34), .bayWidth = 3.2f });
    // Added after enclose(), because it lies outside the outline to which the scene is trimmed.
    controlRoom (scene, behind (site.wallNear ({ 2.0f, 9.0f })), 9.0f, 3.7f);
    lightStage (scene, site, { 0.95f, 0.93f, 0.9f });
}

// Tall and five-sided, in walnut and rust, with a screen to play to.
void scoringStageB (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x5c3a2a, walnut = 0x533e30;

    scene.lay (site.floor, 0.0f, chevron (walnut));
    layBorder (scene, site, 0.3f, 0.6f, stone (0x30261f));

    const auto backWall = middleOf (site.wallNear ({ 0.0f, 20.0f }));
    for (const auto step : { 0.0f, 1.0f, 2.0f })
    {
        // In the frame of the back wall, the edge nearest the wall stays at 1.4 while the front
        // edge retreats by 1.1 with each step, from 5.0 to 3.9 to 2.8. The largest and lowest
        // riser goes down first and the others rise on it.
        auto riser = box ({ 0.0f, 3.2f - 0.55f * step }, 12.4f, 3.6f - 1.1f * step);
        riser.applyTransform (backWall);
        platform (scene, riser, 0.2f + 0.2f * step, carpet (0x38383c), 0x54463a);
    }
    // A glow brightens only the cells that have it, so the light that the screen throws on the
    // floor needs the lamp that follows.
    scene.lay (box ({ 0.0f, 0.6f }, 11.0f, 0.14f), 2.0f, glowing (0x6a7e94), backWall);
    scene.lamps.push_back (spotlight ({ 0.8f, 19.0f }, 6.0f, { 0.8f, 17.5f }, { 5.0f, 2.6f }, daylight * 0.8f));

    // The rug comes before the piano that stands on it, and shares its angle.
    layRug (scene, at ({ -11.4f, -0.9f }, -21.0f), { 3.2f, 4.4f }, 0x3c2a28, 0x5e4c38);
    grandPiano (scene, at ({ -11.6f, -1.6f }, -21.0f));
    timpani (scene, facing ({ 13.0f, -0.8f }, { 0.0f, 2.0f }));
    pickOut (scene, { -11.2f, -0.8f });
    pickOut (scene, { 12.4f, -0.6f });
    spareChairsAlong (scene, site.wallNear ({ -11.0f, 9.0f }), -2.0f, 4.0f, cloth);
    screensAlong (scene, site.wallNear ({ 13.0f, 8.0f }), { -5.0f, -3.1f, -1.2f }, cloth);
    screensAlong (scene, site.wallNear ({ -6.0f, -8.0f }), { 1.0f, 2.9f, 4.8f }, cloth);

    enclose (scene, site, { .facing = barrelDiffusers (cloth, 0x5a4836), .bayWidth = 3.4f });
    controlRoom (scene, behind (site.wallNear ({ 11.0f, -7.0f })), 9.0f, 4.0f);
    lightStage (scene, site, stageLight);
}

// Small and lived in: rugs, a kit and a piano, behind green absorbers.
void studio (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x475444, ash = 0x524636;

    scene.lay (site.floor, 0.0f, turned (herringbone (ash), 45.0f));
    layBorder (scene, site, 0.15f, 0.3f, stone (0x32291f));

    layRug (scene, at ({ -5.6f, -4.5f }, 6.0f), { 3.6f, 2.8f }, 0x4a2826, 0x6a5840);
    drumKit (scene, facing ({ -5.6f, -4.6f }, { -2.0f, 0.0f }));
    grandPiano (scene, at ({ 6.6f, -3.8f }, 96.0f));

    // The amplifiers and the sofa are placed in the frame of this wall, so they keep their
    // distance from it if the outline changes.
    const auto front = middleOf (site.wallNear ({ 0.0f, -6.0f }));
    amplifier (scene, at (front, { -1.7f, 0.7f }, -8.0f));
    amplifier (scene, at (front, { -0.7f, 0.65f }, 5.0f));
    sofa (scene, at (front, { 1.7f, 0.8f }), 0x5a3e2c);
    screensAlong (scene, site.wallNear ({ -9.0f, 4.0f }), { -1.6f, 0.3f }, cloth);

    pickOut (scene, { -5.4f, -4.2f });
    pickOut (scene, { 5.4f, -3.6f });

    enclose (scene, site, { .facing = acousticPanels (cloth, 0x5a4c38), .bayWidth = 2.8f });
    controlRoom (scene, behind (site.wallNear ({ 0.0f, 7.0f })), 8.0f, 3.0f);
    lightStage (scene, site, stageLight);
}

// A salon at dusk: panelled walls, inlaid parquet and a few rows of chairs.
void chamber (Scene& scene, const Site& site)
{
    constexpr Hex silk = 0x4c6058, walnut = 0x574230, inlay = 0x35271c;
    constexpr float bayWidth = 3.7f;

    scene.lay (site.floor, 0.0f, basketParquet (walnut));
    layBorder (scene, site, 0.4f, 0.8f, stone (0x463424));
    layBorder (scene, site, 0.85f, 0.12f, plain (inlay));
    layBorder (scene, site, 1.1f, 0.06f, plain (0x75603c));

    const Point focus (0.0f, 9.0f);
    // The offset is a length along the row, turned into an angle by dividing by the radius. Chairs
    // thus stand 0.78 apart in every row, eight on each side, and the first pair leaves the same
    // middle aisle of 2.2 between centres.
    for (const auto radius : { 12.4f, 13.6f, 14.8f, 16.0f })
        for (const auto side : sides)
            for (auto offset = 1.1f; offset < 6.8f; offset += 0.78f)
                chair (scene,
                       facing (polar (focus, radius, 270.0f + side * juce::radiansToDegrees (offset / radius)), focus),
                       silk);

    layRug (scene, at ({ -0.3f, 11.6f }), { 6.4f, 3.8f }, 0x3a4a4c, 0x6c5e40);
    pickOut (scene, { -0.3f, 11.6f });
    grandPiano (scene, at ({ -1.1f, 11.5f }, -90.0f));
    for (const auto side : sides)
    {
        candleStand (scene, { side * 4.4f - 0.3f, 12.8f });
        sofa (scene, at ({ side * 6.8f - 0.4f, 11.2f }, side * 90.0f), silk);
    }

    enclose (scene, site, { .facing = panelling (0x47524b, 0x857346), .bayWidth = bayWidth }, candleLight * 0.4f);
    lightStage (scene, site, stageLight);
}

// Red and gold: boxes around the stalls, a pit before the stage, and the curtain drawn back at the proscenium.
void opera (Scene& scene, const Site& site)
{
    constexpr Hex velvet = 0x6e2229, gilt = 0x846a38, deal = 0x4e3e32;
    constexpr SeatingStyle style { .upholstery = velvet, .floor = 0x382022, .parapet = gilt };
    constexpr float proscenium = 12.2f;
    const Point focus (-0.5f, 14.0f);

    scene.lay (site.floor, 0.0f, carpet (style.floor));

    // The seats start at radius 19.1, just beyond the pit, whose outer arc around the same focus
    // has radius 18.7.
    for (const auto degrees : { 261.3f, 278.7f })
        seatRows (scene, facing (polar (focus, 19.1f, degrees), focus),
                  { .width = 5.2f, .numRows = 5, .radius = 19.1f }, style);

    // On its centre line the pit runs from y = 0 to -4.7. The stage, laid afterwards, reaches
    // forward to about -2.1 and so covers the rear of the pit; this order has to stay.
    const auto pit = sector (focus, 14.0f, 18.7f, 245.0f, 295.0f);
    scene.lay (pit, -1.2f, boards (0x2e261f));
    // Twelve stands, about 1.2 apart. They turn towards a point out in the stalls, 30 from the
    // focus, instead of towards the focus itself.
    for (auto degrees = 249.0f; degrees < 292.0f; degrees += 3.82f)
        musicStand (scene, facing (polar (focus, 17.7f, degrees), polar (focus, 30.0f, 270.0f)));
    scene.lay (rim (pit, 0.3f), 0.5f, stone (gilt));
    scene.lay (rim (pit, 0.16f), 0.55f, plain (velvet));

    platform (scene, apron (17.0f, -2.1f, 7.6f, 30.0f), 0.6f, turned (boards (deal, 0.26f), 90.0f), gilt);

    // The boxes keep clear of the corners, where they would run into each other.
    for (const auto point :
         { Point (-12.0f, 0.0f), { 11.0f, 0.0f }, { -9.0f, -10.0f }, { 8.0f, -9.0f }, { 0.0f, -13.0f } })
        for (const auto& bay :
             baysAlong (site.wallNear (point).withShortenedStart (0.7f).withShortenedEnd (0.7f), 3.1f))
            operaBox (scene, at (bay, { 0.0f, -0.2f }), velvet, gilt);

    for (const auto side : sides)
    {
        curtain (scene, at ({ side * 10.3f, proscenium + 0.9f }), 4.2f, 0.9f, velvet);
        for (const auto y : { 15.8f, 18.4f, 21.0f })
            curtain (scene, at ({ side * 11.0f, y }, side * -10.0f), 4.6f, 0.4f, 0x343848);
    }
    scene.lamps.push_back (
        spotlight ({ 0.0f, 20.0f }, 24.0f, { 0.0f, 18.0f }, { 10.0f, 3.2f }, { 0.05f, 0.25f, 0.8f }));
    scene.lamps.push_back (lantern ({ -0.5f, -7.5f }, 12.0f, 5.0f, candleLight * 0.3f));

    enclose (scene, site, { .facing = panelling (0x522226, gilt), .bayWidth = 3.0f, .lean = 0.9f }, candleLight * 0.2f);
    lightStage (scene, site, stageLight);
}

// A cross of warm sandstone, with pews in the nave and the transepts and an altar in the chancel.
void church (Scene& scene, const Site& site)
{
    constexpr Hex sandstone = 0x524b41, step = 0x645c50;
    const std::vector panes { Rgb { 0.9f, 0.6f, 0.25f }, daylight * 0.7f, Rgb { 0.9f, 0.75f, 0.4f } };

    scene.lay (site.floor, 0.0f, flagstones (sandstone, 0.72f));
    // The second platform begins 0.5 further back and lies 0.15 higher, which leaves the first
    // showing as a step.
    platform (scene, strip (6.0f, site.stage.getBottom() + 0.2f, 20.0f), 0.15f, stone (sandstone), step);
    platform (scene, strip (6.0f, site.stage.getBottom() + 0.7f, 20.0f), 0.3f, chequer (0x585046, 0x46342c, 0.5f),
              step);
    scene.lay (strip (0.7f, -10.0f, -2.9f), 0.01f, carpet (0x4c2828));
    altar (scene, facing ({ -0.1f, 16.2f }, { -0.1f, 0.0f }));

    for (const auto side : sides)
    {
        candleStand (scene, { side * 2.9f - 0.1f, 15.6f });

        // Six pews on each side, from -3.4 to -8.4. Each reaches from 1.2 to 5.8 off the centre
        // line, which keeps the carpet, 0.7 to either side, clear.
        for (auto y = -3.4f; y > -9.0f; y -= 1.0f)
            pew (scene, at ({ side * 3.5f, y }), 4.6f);
        for (const auto x : { 9.9f, 10.9f })
            pew (scene, at ({ side * x, 1.0f }, side * 90.0f), 5.6f);
    }

    // The empty light puts out the lanterns of the bays; here the windows light the walls' side of
    // the room instead.
    enclose (scene, site, { .facing = masonry (0x6a6052, 0x74643f), .bayWidth = 4.2f, .lean = 1.4f, .thickness = 0.7f },
             {});

    // The limits pick out the corners near the middle, where the arms of the cross meet. The piers
    // stand on the outline itself, so they follow the trim in enclose().
    for (const auto corner : site.walls)
        if (std::abs (corner.x) < 9.0f && std::abs (corner.y) < 6.0f)
            pier (scene, at (corner), 0.62f, 0x7a7060);

    // These walls all lie on the left, so the coloured light falls from one side, slanted by 18
    // degrees.
    for (const auto point : { Point (-12.0f, 1.0f), { -7.5f, 8.5f }, { -7.5f, -10.0f } })
        for (const auto& bay : baysAlong (site.wallNear (point), 4.2f))
            scene.lamps.push_back (windowLight (at (bay, {}, -18.0f), 1.5f, 4.6f, panes));

    lightStage (scene, site, stageLight * 0.9f);
}

// Cool limestone on a vast scale: arcades, a round pavement, and the colours of the windows on the floor.
void cathedral (Scene& scene, const Site& site)
{
    constexpr Hex limestone = 0x484a4e, marble = 0x36383e, step = 0x5a5c60;
    constexpr float bayWidth = 6.6f;
    // The floor strip, the marble bands, the piers and the steps all take their places from the
    // arcade, so they move together when the stage changes width.
    const auto arcade = 0.5f * site.stage.getWidth() + 2.4f, chancel = site.stage.getBottom() + 0.4f;
    const std::vector panes { Rgb { 1.3f, 0.15f, 0.25f }, Rgb { 0.25f, 0.4f, 1.2f }, Rgb { 0.45f, 0.65f, 0.9f },
                              Rgb { 1.4f, 0.9f, 0.25f } };

    scene.lay (site.floor, 0.0f, chequer (limestone, 0x3e4044, 1.1f));
    // Paves the space between the arcades anew, over the chequer that stays visible outside it;
    // the rosette then goes over both.
    scene.lay (strip (arcade, -20.0f, 30.0f), 0.0f, flagstones (limestone, 0.95f));
    scene.lay (disc ({}, 7.7f), 0.0f, rosette (0x4a4b4e, 0x3f4147), at ({ 0.0f, 5.0f }));

    // Each step is 0.5 further back, 0.5 narrower on either side and 0.15 higher than the one
    // before. The bow of 0 keeps their edges straight.
    for (const auto up : { 0.0f, 1.0f, 2.0f })
        platform (scene, apron (arcade - 1.6f - 0.5f * up, chancel + 0.5f * up, 0.0f, 30.0f), 0.15f + 0.15f * up,
                  chequer (limestone, marble, 0.6f), step);
    altar (scene, facing ({ 0.0f, chancel + 3.0f }, {}));

    for (const auto side : sides)
    {
        scene.lay (box ({ side * arcade, 0.0f }, 0.9f, 60.0f), 0.0f, flagstones (marble, 1.8f));

        for (auto y = -4.6f; y > -16.0f; y -= 1.05f)
            pew (scene, at ({ side * 5.0f, y }), 7.4f);

        // Six piers on each side, from -11.5 to 21.5. They share the bay width of the walls, but
        // their starting point is set by hand.
        for (auto y = -11.5f; y < 25.0f; y += bayWidth)
        {
            pier (scene, at ({ side * arcade, y }), 0.95f, 0x74767a);
            candleStand (scene, { side * (arcade + 2.4f), y });
        }
        candleStand (scene, { side * 3.4f, chancel + 3.0f });
    }

    enclose (scene, site,
             { .facing = masonry (0x5c5e64, 0x4c5a84), .bayWidth = bayWidth, .lean = 1.7f, .thickness = 1.0f }, {});

    for (const auto& bay : baysAlong (site.wallNear ({ -19.0f, 0.0f }), bayWidth))
        scene.lamps.push_back (windowLight (at (bay, {}, -16.0f), 2.3f, 7.0f, panes));

    lightStage (scene, site, { 1.15f, 1.0f, 0.8f });
    // Has to follow lightStage(), which assigns an ambient light of its own. The lower level lets
    // the colours of the windows stand out.
    scene.ambientLight = { 0.06f, 0.075f, 0.12f };
}
} // namespace orv::artwork::rooms
