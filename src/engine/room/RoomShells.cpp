/*
 * Builds the shells of nine rooms from tables of corner points, with z as the height. Each
 * function names its corners, then lists the surfaces that join them, and the number beside a
 * surface is its index. The order of the corners decides where a normal points: seen from inside
 * the room, each outline runs anticlockwise. The functions share no state, and a name such as p5
 * holds for one room alone.
 */
#include "engine/room/RoomShells.h"

// The order of a room's surfaces is part of its sound: the surface gains in RoomRegistry.cpp go by index.
namespace orv::roomShells
{
namespace
{
// Takes a corner and its two neighbours; the fourth corner is cornerA + cornerB - origin. In the
// cathedral, p2, p4 and p1 imply p3. Swapping cornerA and cornerB keeps the outline but turns the
// normal round.
Surface rectangle (Vector3d origin, Vector3d cornerA, Vector3d cornerB)
{
    return Surface (Rectangle3d (origin, cornerA, cornerB));
}

// Takes the whole outline in order, for shapes that three corners can't describe. Reversing the
// list turns the normal round, so a ceiling runs clockwise on the plan and a floor anticlockwise.
Surface polygon (std::initializer_list<Vector3d> vertices)
{
    return Surface (Polygon (vertices));
}
} // namespace

// The plan has four corners, p1, p3, p5 and p7, going anticlockwise at floor level. Each even
// point stands straight above the odd one before it, so move both together or the wall no longer
// stands upright.
RoomGeometry cathedral()
{
    constexpr Vector3d p1 { -17.785f, -57.044f, -0.892f }, p2 { -17.785f, -57.044f, 36.762f },
        p3 { 18.947f, -55.404f, -0.892f }, p4 { 18.947f, -55.404f, 36.762f }, p5 { 21.681f, 49.201f, -0.892f },
        p6 { 21.681f, 49.201f, 36.762f }, p7 { -19.152f, 50.295f, -0.892f }, p8 { -19.152f, 50.295f, 36.762f };

    // Walls 0 to 3 go round anticlockwise from p1. The floor has to be a polygon because the plan
    // is skewed: a rectangle from p7, p1 and p5 would put its last corner at x 23.048, y -58.138,
    // well away from p3.
    return { {
        rectangle (p2, p4, p1),       // 0
        rectangle (p4, p6, p3),       // 1
        rectangle (p6, p8, p5),       // 2
        rectangle (p8, p2, p7),       // 3
        polygon ({ p2, p8, p6, p4 }), // 4: ceiling
        polygon ({ p7, p1, p3, p5 }), // 5: floor
    } };
}

// Corners and surfaces are arranged as in cathedral(). The plan is skewed here too: it measures
// 25.813 along y from p1 to p7 but 27.589 from p3 to p5.
RoomGeometry chamber()
{
    constexpr Vector3d p1 { -9.595f, -8.781f, -1.178f }, p2 { -9.595f, -8.781f, 10.234f },
        p3 { 9.768f, -9.803f, -1.178f }, p4 { 9.768f, -9.803f, 10.234f }, p5 { 8.463f, 17.786f, -1.178f },
        p6 { 8.463f, 17.786f, 10.234f }, p7 { -9.652f, 17.032f, -1.178f }, p8 { -9.652f, 17.032f, 10.234f };

    return { {
        rectangle (p2, p4, p1),       // 0
        rectangle (p4, p6, p3),       // 1
        rectangle (p6, p8, p5),       // 2
        rectangle (p8, p2, p7),       // 3
        polygon ({ p2, p8, p6, p4 }), // 4: ceiling
        polygon ({ p7, p1, p3, p5 }), // 5: floor
    } };
}

// A cross-shaped plan with sixteen corners. Six of them, p9, p11, p13, p15, p17 and p19, jut into
// the room, so the outline is not convex.
RoomGeometry church()
{
    // Up to p20 an even point stands above the odd one before it. After that the pairs, floor
    // first, are p21 and p24, p22 and p23, p25 and p28, p26 and p27, p29 and p32, p30 and p31.
    constexpr Vector3d p1 { -7.223f, -23.584f, -0.625f }, p2 { -7.223f, -23.584f, 14.834f },
        p3 { 7.71f, -24.072f, -0.625f }, p4 { 7.71f, -24.072f, 14.834f }, p5 { 7.466f, 11.67f, -0.625f },
        p6 { 7.466f, 11.67f, 14.834f }, p7 { -7.71f, 11.588f, -0.625f }, p8 { -7.71f, 11.588f, 14.834f },
        p9 { -4.768f, 11.914f, -0.625f }, p10 { -4.768f, 11.914f, 14.834f }, p11 { 4.498f, 11.67f, -0.625f },
        p12 { 4.498f, 11.67f, 14.834f }, p13 { -7.141f, 5.367f, -0.625f }, p14 { -7.141f, 5.367f, 14.834f },
        p15 { 7.629f, 5.53f, -0.625f }, p16 { 7.629f, 5.53f, 14.834f }, p17 { -7.954f, -3.848f, -0.625f },
        p18 { -7.954f, -3.848f, 14.834f }, p19 { 7.466f, -3.523f, -0.625f }, p20 { 7.466f, -3.523f, 14.834f },
        p21 { -4.443f, 17.914f, -0.625f }, p22 { 4.173f, 17.67f, -0.625f }, p23 { 4.173f, 17.67f, 14.834f },
        p24 { -4.443f, 17.914f, 14.834f }, p25 { 12.208f, 5.042f, -0.625f }, p26 { 12.37f, -2.954f, -0.625f },
        p27 { 12.37f, -2.954f, 14.834f }, p28 { 12.208f, 5.042f, 14.834f }, p29 { -12.533f, -3.198f, -0.625f },
        p30 { -11.883f, 5.042f, -0.625f }, p31 { -11.883f, 5.042f, 14.834f }, p32 { -12.533f, -3.198f, 14.834f };

    // The walls don't follow the plan in order, but their normals keep a pattern. From a floor
    // corner, go up first and then to the next corner anticlockwise, as wall 4 does. From a
    // ceiling corner, go down first and then clockwise, as wall 1 does.
    return { {
        rectangle (p2, p4, p1),                                                                   // 0
        rectangle (p6, p5, p16),                                                                  // 1
        rectangle (p8, p7, p10),                                                                  // 2
        rectangle (p2, p1, p18),                                                                  // 3
        rectangle (p26, p27, p25),                                                                // 4
        rectangle (p7, p8, p13),                                                                  // 5
        rectangle (p22, p23, p21),                                                                // 6
        rectangle (p5, p6, p11),                                                                  // 7
        rectangle (p30, p31, p29),                                                                // 8
        rectangle (p3, p4, p19),                                                                  // 9
        rectangle (p21, p24, p9),                                                                 // 10
        rectangle (p23, p22, p12),                                                                // 11
        rectangle (p25, p28, p15),                                                                // 12
        rectangle (p27, p26, p20),                                                                // 13
        rectangle (p29, p32, p17),                                                                // 14
        rectangle (p31, p30, p14),                                                                // 15
        polygon ({ p14, p8, p10, p24, p23, p12, p6, p16, p28, p27, p20, p4, p2, p18, p32, p31 }), // 16: ceiling
        polygon ({ p13, p30, p29, p17, p1, p3, p19, p26, p25, p15, p5, p11, p22, p21, p9, p7 }),  // 17: floor
    } };
}

// Arranged as cathedral(), with a plan that narrows from 28.233 along x at p1 and p3 to 27.186 at
// p5 and p7.
RoomGeometry concertHallA()
{
    constexpr Vector3d p1 { -14.03f, -21.921f, -1.748f }, p2 { -14.03f, -21.921f, 12.44f },
        p3 { 14.203f, -21.588f, -1.748f }, p4 { 14.203f, -21.588f, 12.44f }, p5 { 13.994f, 21.062f, -1.748f },
        p6 { 13.994f, 21.062f, 12.44f }, p7 { -13.192f, 21.69f, -1.748f }, p8 { -13.192f, 21.69f, 12.44f };

    return { {
        rectangle (p2, p4, p1),       // 0
        rectangle (p4, p6, p3),       // 1
        rectangle (p6, p8, p5),       // 2
        rectangle (p8, p2, p7),       // 3
        polygon ({ p2, p8, p6, p4 }), // 4: ceiling
        polygon ({ p7, p1, p3, p5 }), // 5: floor
    } };
}

// The floor is flat up to p9 and p10, then climbs 8.119 over 30.472, about 15 degrees. The ceiling
// peaks at 20.003 along p12 to p14 and falls to both ends. Side walls therefore vary in height,
// such as wall 3 with 21.188 at p13 and 13.484 at p5, and need polygons.
RoomGeometry concertHallB()
{
    // Nothing stands above p9 and p10, where the two floors meet. They must stay on the plan lines
    // p11 to p1 and p13 to p3, or the five-cornered walls 1 and 2 stop being flat.
    constexpr Vector3d p1 { -14.136f, -37.203f, 6.934f }, p2 { -14.136f, -37.203f, 12.776f },
        p3 { 14.136f, -37.203f, 6.934f }, p4 { 14.136f, -37.203f, 12.776f }, p5 { 15.52f, 25.619f, -1.185f },
        p6 { 15.52f, 25.619f, 12.299f }, p7 { -15.52f, 24.008f, -1.185f }, p8 { -15.52f, 24.008f, 12.299f },
        p9 { -24.767f, -6.731f, -1.185f }, p10 { 24.767f, -6.731f, -1.185f }, p11 { -28.208f, 3.131f, -1.185f },
        p12 { -28.208f, 3.131f, 20.003f }, p13 { 28.208f, 3.131f, -1.185f }, p14 { 28.208f, 3.131f, 20.003f };

    return { {
        polygon ({ p7, p11, p9, p10, p13, p5 }), // 0: floor
        polygon ({ p12, p2, p1, p9, p11 }),      // 1
        polygon ({ p13, p10, p3, p4, p14 }),     // 2
        polygon ({ p14, p6, p5, p13 }),          // 3
        polygon ({ p5, p6, p8, p7 }),            // 4
        polygon ({ p12, p8, p6, p14 }),          // 5: ceiling
        polygon ({ p11, p7, p8, p12 }),          // 6
        polygon ({ p9, p1, p3, p10 }),           // 7: raked floor
        polygon ({ p14, p4, p2, p12 }),          // 8: ceiling
        polygon ({ p4, p3, p1, p2 }),            // 9
    } };
}

// Near y 12 the plan steps outwards, from p17 to p13 on one side and from p19 to p15 on the other,
// so floor and ceiling list both corners of each step.
RoomGeometry opera()
{
    constexpr Vector3d p1 { -12.276f, -6.047f, -2.012f }, p2 { -12.276f, -6.047f, 14.706f },
        p3 { 10.805f, -6.047f, -2.012f }, p4 { 10.805f, -6.047f, 14.706f }, p5 { 15.136f, 28.977f, -2.012f },
        p6 { 15.136f, 28.977f, 14.706f }, p7 { -15.871f, 29.344f, -2.012f }, p8 { -15.871f, 29.344f, 14.706f },
        p9 { -6.592f, -14.261f, -2.012f }, p10 { -6.592f, -14.261f, 14.706f }, p11 { 5.533f, -12.239f, -2.012f },
        p12 { 5.533f, -12.239f, 14.706f }, p13 { -15.136f, 12.306f, -2.012f }, p14 { -15.136f, 12.306f, 14.706f },
        p15 { 16.055f, 12.674f, -2.012f }, p16 { 16.055f, 12.674f, 14.706f }, p17 { -11.173f, 12.308f, -2.012f },
        p18 { -11.173f, 12.308f, 14.706f }, p19 { 10.989f, 11.94f, -2.012f }, p20 { 10.989f, 11.94f, 14.706f };

    return { {
        rectangle (p4, p3, p12),                                    // 0
        rectangle (p6, p5, p16),                                    // 1
        rectangle (p6, p8, p5),                                     // 2
        rectangle (p2, p1, p18),                                    // 3
        rectangle (p7, p8, p13),                                    // 4
        rectangle (p1, p2, p9),                                     // 5
        rectangle (p9, p10, p11),                                   // 6
        rectangle (p3, p4, p19),                                    // 7
        polygon ({ p14, p8, p6, p16, p20, p4, p12, p10, p2, p18 }), // 8: ceiling
        polygon ({ p7, p13, p17, p1, p9, p11, p3, p19, p15, p5 }),  // 9: floor
    } };
}

// Walls 0 and 4 meet at p9, which lies about 1.06 inside the straight line from p1 to p3.
RoomGeometry scoringStageA()
{
    constexpr Vector3d p1 { -13.826f, -7.316f, -0.441f }, p2 { -13.826f, -7.316f, 8.114f },
        p3 { 13.733f, -6.756f, -0.441f }, p4 { 13.733f, -6.756f, 8.114f }, p5 { 7.569f, 9.378f, -0.441f },
        p6 { 7.569f, 9.378f, 8.114f }, p7 { -13.826f, 7.292f, -0.441f }, p8 { -13.826f, 7.292f, 8.114f },
        p9 { 0.037f, -5.977f, -0.441f }, p10 { 0.037f, -5.977f, 8.114f }, p11 { 14.418f, 5.157f, -0.441f },
        p12 { 14.418f, 5.157f, 8.114f }, p13 { -2.399f, 9.191f, -0.441f }, p14 { -2.399f, 9.191f, 8.114f };

    // The floor comes before the ceiling here, unlike in the rooms whose last two surfaces are
    // ceiling and floor.
    return { {
        rectangle (p2, p10, p1),                     // 0
        rectangle (p4, p12, p3),                     // 1
        rectangle (p5, p6, p13),                     // 2
        rectangle (p8, p2, p7),                      // 3
        rectangle (p4, p3, p10),                     // 4
        rectangle (p6, p5, p12),                     // 5
        rectangle (p14, p8, p13),                    // 6
        polygon ({ p7, p1, p9, p3, p11, p5, p13 }),  // 7: floor
        polygon ({ p10, p2, p8, p14, p6, p12, p4 }), // 8: ceiling
    } };
}

// Five walls on a convex plan. Going anticlockwise from p1 their indices are 0, 1, 2, 4, 3, so the
// last two are not in plan order.
RoomGeometry scoringStageB()
{
    constexpr Vector3d p1 { 4.713f, -12.904f, -0.6f }, p2 { 4.713f, -12.904f, 20.0f }, p3 { 16.693f, -1.47f, -0.6f },
        p4 { 16.693f, -1.47f, 20.0f }, p5 { 8.799f, 18.699f, -0.6f }, p6 { 8.799f, 18.699f, 20.0f },
        p7 { -7.011f, 20.056f, -0.6f }, p8 { -7.011f, 20.056f, 20.0f }, p9 { -15.807f, -2.381f, -0.6f },
        p10 { -15.807f, -2.381f, 20.0f };

    return { {
        rectangle (p2, p4, p1),            // 0
        rectangle (p4, p6, p3),            // 1
        rectangle (p6, p8, p5),            // 2
        rectangle (p2, p1, p10),           // 3
        rectangle (p7, p8, p9),            // 4
        polygon ({ p2, p10, p8, p6, p4 }), // 5: ceiling
        polygon ({ p7, p9, p1, p3, p5 }),  // 6: floor
    } };
}

// Corners and surfaces are arranged as in scoringStageB(). The side from p1 to p7 is bent outwards
// by about 1.14 at p9, which makes it two walls, 3 and 4.
RoomGeometry studio()
{
    constexpr Vector3d p1 { -8.284f, -6.936f, -0.42f }, p2 { -8.284f, -6.936f, 11.307f }, p3 { 8.37f, -5.158f, -0.42f },
        p4 { 8.37f, -5.158f, 11.307f }, p5 { 8.37f, 6.879f, -0.42f }, p6 { 8.37f, 6.879f, 11.307f },
        p7 { -8.628f, 7.337f, -0.42f }, p8 { -8.628f, 7.337f, 11.307f }, p9 { -9.603f, 0.421f, -0.42f },
        p10 { -9.603f, 0.421f, 11.307f };

    return { {
        rectangle (p2, p4, p1),            // 0
        rectangle (p4, p6, p3),            // 1
        rectangle (p6, p8, p5),            // 2
        rectangle (p2, p1, p10),           // 3
        rectangle (p7, p8, p9),            // 4
        polygon ({ p2, p10, p8, p6, p4 }), // 5: ceiling
        polygon ({ p7, p9, p1, p3, p5 }),  // 6: floor
    } };
}
} // namespace orv::roomShells
