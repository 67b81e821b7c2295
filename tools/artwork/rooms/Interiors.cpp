#include "artwork/rooms/Interiors.h"

#include "artwork/rooms/Furnishings.h"
#include "artwork/rooms/Lighting.h"
#include "artwork/rooms/Walls.h"

namespace orv::artwork::rooms
{
namespace
{
constexpr float sides[] { -1.0f, 1.0f };

/** A key light from the left and a weaker one from the right on the ensemble, and a dim fill for the rest. */
void lightStage (Scene& scene, const Site& site, Rgb light)
{
    const Point centre (0.0f, 0.32f * site.stage.getBottom());
    const Point radii (0.5f * site.stage.getWidth(), 0.52f * site.stage.getBottom());

    scene.ambientLight = { 0.11f, 0.125f, 0.16f };
    scene.lamps.push_back (spotlight (centre + Point (-7.0f, 5.0f), 15.0f, centre, radii, light * 0.75f));
    scene.lamps.push_back (spotlight (centre + Point (3.0f, 1.0f), 13.0f, centre, radii * 2.0f, light * 0.3f));
}

/** Builds the walls, and lets the lamp of each bay fall on the floor below it. */
void enclose (Scene& scene, const Site& site, const Walls& walls, Rgb wallLight = stageLight * 0.3f)
{
    trimTo (scene, site.walls);
    raiseWalls (scene, site.walls, walls);

    for (const auto wall : edgesOf (site.walls))
        for (const auto& bay : baysAlong (wall, walls.bayWidth))
            scene.lamps.push_back (
                lantern (originOf (at (bay, { 0.0f, 0.7f })), 4.5f, 0.36f * walls.bayWidth, wallLight));
}

/** A band of another wood or stone along the walls. */
void layBorder (Scene& scene, const Site& site, float inset, float width, const Material& material)
{
    scene.lay (rim (polygon (expanded (site.walls, -inset)), width), 0.0f, material);
}

/** A stage from side to side whose front edge bows out towards the audience. */
Shape apron (float halfWidth, float front, float bow, float back)
{
    Shape shape;
    shape.startNewSubPath (-halfWidth, front + bow);
    shape.quadraticTo (0.0f, front - bow, halfWidth, front + bow);
    shape.lineTo (halfWidth, back);
    shape.lineTo (-halfWidth, back);
    shape.closeSubPath();
    return shape;
}

/** The part of the room's floor between two depths and within a distance of the centre line. */
Shape strip (float halfWidth, float front, float back)
{
    return box ({ 0.0f, 0.5f * (front + back) }, 2.0f * halfWidth, back - front);
}

void screensAlong (Scene& scene, Edge wall, std::initializer_list<float> places, Hex cloth)
{
    for (const auto x : places)
        acousticScreen (scene, at (middleOf (wall), { x, 1.0f }, 14.0f * std::sin (2.0f * x)), cloth);
}

/** Beyond a wall of the usual build. */
Frame behind (Edge wall)
{
    return at (middleOf (wall), { 0.0f, -1.45f });
}
} // namespace

// A shoebox in oak and red plush, with side balconies, choir seats and an organ.
void concertHallA (Scene& scene, const Site& site)
{
    constexpr Hex plush = 0x74302e, aisle = 0x322624, oak = 0x5a442f, trim = 0x6e5438;
    const auto halfWidth = 0.5f * site.stage.getWidth() + 0.5f, back = site.stage.getBottom() + 0.3f;

    scene.lay (site.floor, 0.0f, carpet (aisle));

    const Seating stalls { .focus = { 0.0f, 24.0f }, .upholstery = plush, .floor = aisle, .risePerRow = 0.03f };
    for (const auto& [from, to] : { std::pair (250.5f, 261.5f), { 263.3f, 276.7f }, { 278.5f, 289.5f } })
        seatRows (scene, sector (stalls.focus, 27.6f, 38.0f, from, to), stalls);

    platform (scene, apron (halfWidth, -2.6f, 2.0f, back), 0.8f, boards (oak), trim);

    for (const auto side : sides)
    {
        for (const auto y : { -7.9f, -1.5f, 4.9f, 11.3f })
            terrace (scene, box ({ side * (halfWidth + 2.3f), y }, 4.0f, 6.0f, 0.7f),
                     { .focus = { -side * 60.0f, y }, .upholstery = plush, .floor = aisle, .level = 0.7f }, trim);

        terrace (scene, box ({ side * 6.6f, back + 2.0f }, 12.0f, 3.3f, 0.3f),
                 { .focus = { side * 6.6f, -200.0f }, .upholstery = plush, .floor = aisle, .level = 0.8f }, trim);
    }

    organ (scene, facing ({ 0.0f, 19.9f }, {}), 15.0f);
    scene.lamps.push_back (spotlight ({ 0.0f, 12.0f }, 12.0f, { 0.0f, 19.5f }, { 7.0f, 1.8f }, stageLight * 0.6f));

    enclose (scene, site, { .facing = panelling (0x57412d, 0x8a7044), .bayWidth = 3.2f });
    lightStage (scene, site, stageLight);
}

// A vineyard: terraces of blue-green seats all around a stage of pale maple.
void concertHallB (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x335c62, aisle = 0x26292b, maple = 0x564a3a, trim = 0x76664c;
    const Point centre (0.0f, site.stage.getCentreY() + 1.6f);

    scene.lay (site.floor, 0.0f, carpet (aisle));

    Shape stage = polygon ({ { -7.5f, -2.4f },
                             { 7.5f, -2.4f },
                             { 10.4f, 0.5f },
                             { 10.4f, 8.0f },
                             { 8.6f, 14.5f },
                             { -8.6f, 14.5f },
                             { -10.4f, 8.0f },
                             { -10.4f, 0.5f } });
    platform (scene, stage.createPathWithRoundedCorners (1.2f), 0.6f, turned (boards (maple), 90.0f), trim);

    struct Block
    {
        Outline corners;
        float level;
        Point outwards;
    };

    const Block blocks[] {
        { { { 0.6f, -3.3f }, { 7.7f, -3.3f }, { 10.0f, -9.0f }, { 0.6f, -9.0f } }, 0.0f, { 0.0f, -1.0f } },
        { { { 8.6f, -2.8f }, { 11.2f, -0.2f }, { 19.0f, -3.4f }, { 19.0f, -9.0f }, { 11.1f, -9.0f } },
          0.3f,
          { 0.7f, -0.7f } },
        { { { 11.4f, 0.9f }, { 11.4f, 7.6f }, { 15.7f, 8.4f }, { 15.7f, -0.9f } }, 0.5f, { 1.0f, 0.0f } },
        { { { 11.2f, 8.7f }, { 9.5f, 14.8f }, { 13.3f, 17.4f }, { 15.5f, 9.5f } }, 0.5f, { 0.96f, 0.27f } },
        { { { 16.2f, -1.1f }, { 16.2f, 9.0f }, { 13.8f, 17.8f }, { 17.0f, 20.0f }, { 22.0f, 9.0f }, { 22.0f, -3.4f } },
          1.2f,
          { 1.0f, 0.1f } },
        { { { 0.6f, 15.4f }, { 8.6f, 15.4f }, { 12.6f, 18.2f }, { 11.6f, 19.7f }, { 0.6f, 19.7f } },
          0.5f,
          { 0.0f, 1.0f } },
        { { { 0.6f, 20.2f }, { 11.9f, 20.2f }, { 13.0f, 18.6f }, { 16.2f, 20.8f }, { 14.0f, 24.0f }, { 0.6f, 24.0f } },
          1.2f,
          { 0.0f, 1.0f } },
    };

    for (const auto& block : blocks)
    {
        const auto shape = polygon (block.corners).createPathWithRoundedCorners (0.6f);
        const auto focus = centre - block.outwards * 45.0f;
        terrace (scene, shape, { focus, cloth, aisle, block.level }, trim);
        terrace (scene, mirrored (shape), { focus.withX (-focus.x), cloth, aisle, block.level }, trim);
    }

    enclose (scene, site, { .facing = slats (maple), .bayWidth = 3.0f });
    lightStage (scene, site, { 0.95f, 0.93f, 0.9f });
}

// Wide and workmanlike: oak herringbone and slate-blue absorbers.
void scoringStageA (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x3e5470, oak = 0x554532;

    scene.lay (site.floor, 0.0f, herringbone (oak));
    layBorder (scene, site, 0.25f, 0.5f, stone (0x3a2e22));

    grandPiano (scene, at ({ -11.2f, -4.6f }, 20.0f));
    timpani (scene, facing ({ 12.2f, -4.4f }, {}));
    screensAlong (scene, site.wallNear ({ -14.0f, 0.0f }), { -5.2f, -3.3f, -1.4f }, cloth);
    screensAlong (scene, site.wallNear ({ 14.0f, 0.0f }), { 1.2f, 3.1f }, cloth);

    enclose (scene, site, { .facing = acousticPanels (cloth, 0x6a5438), .bayWidth = 2.6f });
    controlRoom (scene, behind (site.wallNear ({ 2.0f, 9.0f })), 9.0f, 3.7f);
    lightStage (scene, site, { 0.95f, 0.93f, 0.9f });
}

// Tall and five-sided, in walnut and rust, with a screen to play to.
void scoringStageB (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x6c3c28, walnut = 0x533e30;

    scene.lay (site.floor, 0.0f, chevron (walnut));
    layBorder (scene, site, 0.3f, 0.6f, stone (0x30261f));

    const auto backWall = middleOf (site.wallNear ({ 0.0f, 20.0f }));
    for (const auto step : { 0.0f, 1.0f, 2.0f })
    {
        auto riser = box ({ 0.0f, 3.2f - 0.55f * step }, 12.4f, 3.6f - 1.1f * step);
        riser.applyTransform (backWall);
        platform (scene, riser, 0.2f + 0.2f * step, carpet (0x38383c), 0x54463a);
    }
    scene.lay (box ({ 0.0f, 0.6f }, 11.0f, 0.14f), 2.0f, glowing (0x6a7e94), backWall);
    scene.lamps.push_back (spotlight ({ 0.8f, 19.0f }, 6.0f, { 0.8f, 17.5f }, { 5.0f, 2.6f }, daylight * 0.8f));

    layRug (scene, at ({ -11.4f, -0.9f }, -21.0f), { 3.2f, 4.4f }, 0x3c2a28, 0x5e4c38);
    grandPiano (scene, at ({ -11.6f, -1.6f }, -21.0f));
    timpani (scene, facing ({ 13.0f, -0.8f }, { 0.0f, 2.0f }));
    screensAlong (scene, site.wallNear ({ 13.0f, 8.0f }), { -5.0f, -3.1f, -1.2f }, cloth);
    screensAlong (scene, site.wallNear ({ -6.0f, -8.0f }), { 1.0f, 2.9f, 4.8f }, cloth);

    enclose (scene, site, { .facing = barrelDiffusers (cloth, 0x66503a), .bayWidth = 3.4f });
    controlRoom (scene, behind (site.wallNear ({ 11.0f, -7.0f })), 9.0f, 4.0f);
    lightStage (scene, site, stageLight);
}

// Small and lived in: rugs, a kit and a piano, behind green absorbers.
void studio (Scene& scene, const Site& site)
{
    constexpr Hex cloth = 0x465a40, ash = 0x524636;

    scene.lay (site.floor, 0.0f, turned (herringbone (ash), 45.0f));
    layBorder (scene, site, 0.15f, 0.3f, stone (0x32291f));

    layRug (scene, at ({ -5.6f, -4.5f }, 6.0f), { 3.6f, 2.8f }, 0x4a2826, 0x6a5840);
    drumKit (scene, facing ({ -5.6f, -4.6f }, { -2.0f, 0.0f }));
    grandPiano (scene, at ({ 6.6f, -3.8f }, 96.0f));

    const auto front = middleOf (site.wallNear ({ 0.0f, -6.0f }));
    amplifier (scene, at (front, { -1.7f, 0.7f }, -8.0f));
    amplifier (scene, at (front, { -0.7f, 0.65f }, 5.0f));
    sofa (scene, at (front, { 1.7f, 0.8f }), 0x5a3e2c);
    screensAlong (scene, site.wallNear ({ -9.0f, 4.0f }), { -1.6f, 0.3f }, cloth);

    for (const auto corner : { Point (-5.4f, -4.2f), { 5.0f, -3.6f } })
        scene.lamps.push_back (lantern (corner, 5.0f, 2.4f, candleLight * 0.45f));

    enclose (scene, site, { .facing = acousticPanels (cloth, 0x66553e), .bayWidth = 2.1f });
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
    for (const auto radius : { 12.4f, 13.6f, 14.8f, 16.0f })
        for (const auto side : sides)
            for (auto offset = 1.1f; offset < 6.8f; offset += 0.78f)
                chair (scene,
                       facing (polar (focus, radius, 270.0f + side * juce::radiansToDegrees (offset / radius)), focus),
                       silk);

    layRug (scene, at ({ 0.0f, 13.2f }), { 7.4f, 4.4f }, 0x2c3a40, 0x625438);
    grandPiano (scene, at ({ -0.8f, 13.0f }, -90.0f));
    for (const auto side : sides)
    {
        candleStand (scene, { side * 4.8f - 0.2f, 14.8f });
        sofa (scene, at ({ side * 6.6f - 0.4f, 12.6f }, side * 90.0f), silk);
    }

    enclose (scene, site, { .facing = panelling (0x4e5a52, 0x94804e), .bayWidth = bayWidth }, candleLight * 0.4f);
    lightStage (scene, site, stageLight);
}

// Red and gold: boxes around the stalls, a pit before the stage, and the curtain drawn back at the proscenium.
void opera (Scene& scene, const Site& site)
{
    constexpr Hex velvet = 0x7a2028, aisle = 0x341a1c, gilt = 0x8e7038, deal = 0x4e3e32;
    constexpr float proscenium = 12.2f;
    const Point focus (-0.4f, 14.0f);

    scene.lay (site.floor, 0.0f, carpet (aisle));

    for (const auto& [from, to] : { std::pair (249.0f, 268.6f), { 271.4f, 289.0f } })
        seatRows (scene, sector (focus, 19.4f, 24.3f, from + 2.5f, to - 2.5f * (to > 270.0f)),
                  { focus, velvet, aisle, 0.0f, 0.03f });

    const auto pit = sector (focus, 14.0f, 18.7f, 245.0f, 295.0f);
    scene.lay (pit, -1.2f, boards (0x30261e));
    for (auto degrees = 249.0f; degrees < 292.0f; degrees += 4.2f)
        if (std::abs (degrees - 270.0f) > 1.0f)
            musicStand (scene, facing (polar (focus, 17.5f, degrees), polar (focus, 24.0f, 270.0f)));
    scene.lay (rim (pit, 0.3f), 0.6f, stone (gilt));
    scene.lay (rim (pit, 0.16f), 0.65f, plain (velvet));

    const auto stageBoards = turned (boards (deal, 0.26f), 90.0f);
    scene.lay (strip (20.0f, proscenium, 30.0f), 0.6f, stageBoards);
    platform (scene, apron (12.5f, -2.1f, 4.2f, 30.0f), 0.6f, stageBoards, gilt);

    for (const auto point :
         { Point (-12.0f, 0.0f), { 11.0f, 0.0f }, { -9.0f, -10.0f }, { 8.0f, -9.0f }, { 0.0f, -13.0f } })
        for (const auto& bay : baysAlong (site.wallNear (point), 3.0f))
            operaBox (scene, at (bay, { 0.0f, -0.3f }), velvet, gilt);

    for (const auto side : sides)
    {
        scene.lay (box ({ side * 10.0f, proscenium + 0.9f }, 4.0f, 1.0f, 0.4f), 2.6f, drapery (velvet));
        for (const auto y : { 15.8f, 18.4f, 21.0f })
            scene.lay (box ({}, 4.6f, 0.4f, 0.2f), 2.4f, drapery (0x2c3042), at ({ side * 11.0f, y }, side * -10.0f));
    }
    scene.lamps.push_back (spotlight ({ 0.0f, 20.0f }, 14.0f, { 0.0f, 17.5f }, { 10.0f, 3.5f }, { 0.1f, 0.3f, 0.9f }));

    enclose (scene, site, { .facing = panelling (0x5c2226, gilt), .bayWidth = 3.0f, .lean = 0.9f }, candleLight * 0.2f);
    lightStage (scene, site, stageLight);
}

// A cross of warm sandstone, with pews in the nave and the transepts and an altar in the chancel.
void church (Scene& scene, const Site& site)
{
    constexpr Hex sandstone = 0x524b41, step = 0x645c50;
    const std::vector panes { Rgb { 0.9f, 0.6f, 0.25f }, daylight * 0.7f, Rgb { 0.9f, 0.75f, 0.4f } };

    scene.lay (site.floor, 0.0f, flagstones (sandstone, 0.72f));
    platform (scene, strip (6.0f, site.stage.getBottom() + 0.2f, 20.0f), 0.15f, stone (sandstone), step);
    platform (scene, strip (6.0f, site.stage.getBottom() + 0.7f, 20.0f), 0.3f, chequer (0x585046, 0x46342c, 0.5f),
              step);
    scene.lay (strip (0.7f, -10.0f, -2.9f), 0.01f, carpet (0x542626));
    altar (scene, facing ({ -0.1f, 16.2f }, { -0.1f, 0.0f }));

    for (const auto side : sides)
    {
        candleStand (scene, { side * 2.9f - 0.1f, 15.6f });

        for (auto y = -3.4f; y > -9.0f; y -= 1.0f)
            pew (scene, at ({ side * 3.5f, y }), 4.6f);
        for (const auto x : { 9.9f, 10.9f })
            pew (scene, at ({ side * x, 1.0f }, side * 90.0f), 5.6f);
    }

    enclose (scene, site, { .facing = masonry (0x6a6052, 0x8a7648), .bayWidth = 4.2f, .thickness = 0.7f }, {});

    for (const auto corner : site.walls)
        if (std::abs (corner.x) < 9.0f && std::abs (corner.y) < 6.0f)
            pier (scene, at (corner), 0.62f, step);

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
    const auto arcade = 0.5f * site.stage.getWidth() + 2.4f, chancel = site.stage.getBottom() + 0.4f;
    const std::vector panes { Rgb { 1.3f, 0.2f, 0.3f }, Rgb { 0.25f, 0.5f, 1.8f }, Rgb { 0.3f, 0.7f, 1.4f },
                              Rgb { 1.3f, 0.9f, 0.3f } };

    scene.lay (site.floor, 0.0f, chequer (limestone, 0x3e4044, 1.1f));
    scene.lay (strip (arcade, -20.0f, 30.0f), 0.0f, flagstones (limestone, 0.95f));
    scene.lay (disc ({}, 7.7f), 0.0f, rosette (0x4a4b4e, 0x3f4147), at ({ 0.0f, 5.0f }));

    for (const auto up : { 0.0f, 1.0f, 2.0f })
        platform (scene, apron (arcade - 1.6f - 0.5f * up, chancel + 0.5f * up, 0.0f, 30.0f), 0.15f + 0.15f * up,
                  chequer (limestone, marble, 0.6f), step);
    altar (scene, facing ({ 0.0f, chancel + 3.0f }, {}));

    for (const auto side : sides)
    {
        scene.lay (box ({ side * arcade, 0.0f }, 0.9f, 60.0f), 0.0f, turned (flagstones (marble, 1.8f), 0.0f));

        for (auto y = -4.6f; y > -16.0f; y -= 1.05f)
            pew (scene, at ({ side * 5.0f, y }), 7.4f);

        for (auto y = -11.5f; y < 25.0f; y += bayWidth)
        {
            pier (scene, at ({ side * arcade, y }), 0.95f, step);
            candleStand (scene, { side * (arcade + 2.4f), y });
        }
        candleStand (scene, { side * 3.4f, chancel + 3.0f });
    }

    enclose (scene, site,
             { .facing = masonry (0x5c5e64, 0x5a6ca4), .bayWidth = bayWidth, .lean = 1.7f, .thickness = 1.0f }, {});

    for (const auto& bay : baysAlong (site.wallNear ({ -19.0f, 0.0f }), bayWidth))
        scene.lamps.push_back (windowLight (at (bay, {}, -16.0f), 2.3f, 7.0f, panes));

    lightStage (scene, site, { 0.92f, 0.9f, 0.88f });
}
} // namespace orv::artwork::rooms
