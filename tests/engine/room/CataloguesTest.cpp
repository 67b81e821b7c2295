/*
 * Holds the catalogues of rooms, seating plans and microphone setups to figures written out in the
 * tests, so that an unintended change to a wall, a section or a capsule shows up. Rooms are
 * fetched from RoomRegistry, by list or by four-character id, and then asked for their geometry,
 * responses and seating rules. Much depends on order: surfaces, shapes and setups are matched by
 * position, so inserting or moving one means changing the expected figures too.
 */
#include "VectorMatchers.h"

#include "core/FourCharacterCode.h"
#include "core/Resources.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"

namespace orv::test
{
using testing::ElementsAre;

TEST (RoomRegistry, ListsTheRoomsInTheChoosersOrderAndFindsThemById)
{
    juce::StringArray names;

    for (const auto* room : RoomRegistry::getAllRooms())
    {
        names.add (room->getName());
        // Comparing addresses shows that the lookup returns the very object in the list, not an
        // equal copy, and that no two rooms share an id.
        EXPECT_EQ (&RoomRegistry::getRoomWithId (room->getId()), room);
    }

    EXPECT_EQ (names.joinIntoString (","), "Concert Hall A,Concert Hall B,Scoring Stage A,Scoring Stage B,Studio,"
                                           "Chamber,Opera,Church,Cathedral,Free Field");

    // Ids that belong to no room, here zero, a negative number and an unused code, fall back to
    // the first room of the list.
    for (const auto id : { 0, -1, fourCharacterCode ("Barn") })
        EXPECT_EQ (RoomRegistry::getRoomWithId (id).getName(), "Concert Hall A");
}

TEST (OrvRoom, EverySurfaceFacesIntoTheRoomAsDesigned)
{
    // Normals stand in the order in which createGeometry gives the surfaces, as they are compared
    // by index. Rounding to three decimals shifts a component by at most 0.0005, which the
    // tolerance of 0.00051 just covers. The Free Field has an empty list because it has no
    // surfaces.
    const std::pair<int, std::vector<Vector3d>> rooms[] {
        { fourCharacterCode ("Cath"),
          { { -0.045f, 0.999f, 0 },
            { -1, 0.026f, 0 },
            { -0.027f, -1, 0 },
            { 1, 0.013f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("Cham"),
          { { 0.053f, 0.999f, 0 },
            { -0.999f, -0.047f, 0 },
            { 0.042f, -0.999f, 0 },
            { 1, 0.002f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("Chur"),
          { { 0.033f, 0.999f, 0 },
            { -1, -0.027f, 0 },
            { 0.11f, -0.994f, 0 },
            { 0.999f, 0.037f, 0 },
            { -1, -0.02f, 0 },
            { 0.996f, 0.091f, 0 },
            { -0.028f, -1, 0 },
            { 0, -1, 0 },
            { 0.997f, -0.079f, 0 },
            { -1, -0.012f, 0 },
            { 0.999f, -0.054f, 0 },
            { -0.999f, -0.054f, 0 },
            { -0.106f, -0.994f, 0 },
            { -0.115f, 0.993f, 0 },
            { 0.141f, 0.99f, 0 },
            { 0.068f, -0.998f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("CoHA"),
          { { -0.012f, 1, 0 }, { -1, -0.005f, 0 }, { -0.023f, -1, 0 }, { 1, -0.019f, 0 }, { 0, 0, -1 }, { 0, 0, 1 } } },
        { fourCharacterCode ("CoHB"),
          { { 0, 0, 1 },
            { 0.944f, 0.329f, 0 },
            { -0.944f, 0.329f, 0 },
            { -0.871f, -0.491f, 0 },
            { 0.052f, -0.999f, 0 },
            { 0.018f, -0.356f, -0.934f },
            { 0.855f, -0.519f, 0 },
            { 0, 0.257f, 0.966f },
            { 0, 0.176f, -0.984f },
            { 0, 1, 0 } } },
        { fourCharacterCode ("Oper"),
          { { -0.761f, 0.648f, 0 },
            { -0.998f, -0.056f, 0 },
            { -0.012f, -1, 0 },
            { 0.998f, -0.06f, 0 },
            { 0.999f, 0.043f, 0 },
            { 0.822f, 0.569f, 0 },
            { -0.164f, 0.986f, 0 },
            { -1, 0.01f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("ScSA"),
          { { -0.096f, 0.995f, 0 },
            { -0.998f, 0.057f, 0 },
            { 0.019f, -1, 0 },
            { 1, 0, 0 },
            { 0.057f, 0.998f, 0 },
            { -0.525f, -0.851f, 0 },
            { 0.164f, -0.986f, 0 },
            { 0, 0, 1 },
            { 0, 0, -1 } } },
        { fourCharacterCode ("ScSB"),
          { { -0.69f, 0.723f, 0 },
            { -0.931f, -0.364f, 0 },
            { -0.086f, -0.996f, 0 },
            { 0.456f, 0.89f, 0 },
            { 0.931f, -0.365f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("Stdi"),
          { { -0.106f, 0.994f, 0 },
            { -1, 0, 0 },
            { -0.027f, -1, 0 },
            { 0.984f, 0.176f, 0 },
            { 0.99f, -0.14f, 0 },
            { 0, 0, -1 },
            { 0, 0, 1 } } },
        { fourCharacterCode ("FrFi"), {} },
    };

    for (const auto& [id, normals] : rooms)
    {
        const auto& room = RoomRegistry::getRoomWithId (id);
        const auto geometry = room.createGeometry();
        const auto stage = room.getStageDimensions();
        // Stops the test on a mismatch, since the loop below would otherwise read past the end of
        // normals.
        ASSERT_EQ (geometry.surfaces.size(), normals.size()) << room.getName();

        for (int i = 0; i < geometry.getNumSurfaces(); ++i)
        {
            SCOPED_TRACE (room.getName() + ", surface " + juce::String (i));
            const auto& surface = geometry.getSurface (i);
            EXPECT_THAT (surface.getNormal().normalised(), isNear (normals[size_t (i)], 0.00051f));
            // The halved sum of the corners is the middle of the stage. It must lie on the front
            // of the surface, which shows that the normal points inwards.
            EXPECT_TRUE (surface.isInFront ((stage.getMinimumCorner() + stage.getMaximumCorner()) * 0.5f));
        }
    }
}

TEST (OrvRoom, NamesResponsesThatAreCompiledIn)
{
    for (const auto* room : RoomRegistry::getAllRooms())
    {
        if (const auto responses = room->createReflectionIR())
        {
            EXPECT_FALSE (findResource (responses->firstResource).empty()) << room->getName();
            EXPECT_FALSE (findResource (responses->secondResource).empty()) << room->getName();
        }
    }
}

TEST (OrvRoom, SmallRoomsRefuseLargeEnsembles)
{
    // Collects the ids of the plans a room accepts, in catalogue order, so the expectations check
    // that order too. The parameter type takes four characters plus the closing null; an id of
    // another length does not compile.
    const auto offered = [] (const char (&id)[5])
    {
        std::vector<int> ids;

        for (const auto* plan : SeatingPlanRegistry::getAllPlans())
            if (RoomRegistry::getRoomWithId (fourCharacterCode (id)).isSeatingPlanAvailable (*plan))
                ids.push_back (plan->getId());

        return ids;
    };

    EXPECT_THAT (offered ("Stdi"), ElementsAre (0, 3, 6));
    EXPECT_THAT (offered ("Cham"), ElementsAre (0, 2, 3, 6));
    EXPECT_THAT (offered ("ScSA"), ElementsAre (0, 1, 2, 3, 6));
    EXPECT_THAT (offered ("Chur"), ElementsAre (0, 1, 2, 3, 5, 6));
    EXPECT_THAT (offered ("Cath"), ElementsAre (0, 1, 2, 3, 4, 5, 6));
}

TEST (SeatingPlans, HaveTheirSectionsInTheirPlaces)
{
    const auto shapesOf = [] (int id) { return SeatingPlanRegistry::getPlanWithId (id).createShapes(); };
    std::vector<size_t> counts;

    // Runs one step past either end of the ids 0 to 6. Both -1 and 7 must give no shapes, as does
    // plan 0. A count stands one place after its id, so counts[2], which is 5, belongs to plan 1.
    for (int id = -1; id <= 7; ++id)
        counts.push_back (shapesOf (id).size());

    ASSERT_THAT (counts, ElementsAre (0, 0, 5, 5, 4, 6, 2, 3, 0));

    const struct
    {
        int plan;
        size_t shape;
        Vector3d low, high;
    } cases[] {
        { 1, 0, { -9, 0 }, { 9, 6 } },                  // The strings' half ring.
        { 1, 3, { 3.97f, 4.68f }, { 8.69f, 8.87f } },   // The brass, turned to the right.
        { 2, 1, { -2.58f, 5.32f }, { 2.58f, 7.47f } },  // Scaled, then moved.
        { 5, 1, { -8.57f, 7.46f }, { 8.57f, 12.04f } }, // The choir's back row.
        { 6, 2, { -6, 0.5f }, { -3.5f, 2.1f } },        // The piano.
    };

    for (const auto& c : cases)
    {
        // The vector of shapes is a temporary that ends with this statement, but getBounds returns
        // its rectangle by value, so bounds stays valid.
        const auto bounds = shapesOf (c.plan)[c.shape].path.getBounds();
        EXPECT_THAT ((Vector3d { bounds.getX(), bounds.getY() }), isNear (c.low, 0.06f)) << c.plan;
        EXPECT_THAT ((Vector3d { bounds.getRight(), bounds.getBottom() }), isNear (c.high, 0.06f)) << c.plan;
    }
}

TEST (MicrophoneSetup, PlacesItsCapsulesFromLeftToRight)
{
    // Gives the rightmost capsule of each setup, in index order. The leftmost must be its mirror
    // image, with x and the angle negated: for ORTF, capsules at -0.085 and 0.085, turned 55
    // degrees to the left and to the right.
    const struct
    {
        const char* name;
        float x, degrees, pattern;
    } rightCapsules[] {
        { "Decca Tree", 1, 45, 0 }, { "AB 60", 0.3f, 0, 0 },     { "AB 90", 0.45f, 0, 0 },
        { "AB 120", 0.6f, 0, 0 },   { "EBS", 0.125f, 45, 0.5f }, { "NOS", 0.15f, 45, 0.5f },
        { "DIN", 0.1f, 45, 0.5f },  { "RAI", 0.105f, 50, 0.5f }, { "ORTF", 0.085f, 55, 0.5f },
        { "XY60", 0, 30, 0.5f },    { "XY90", 0, 45, 0.5f },     { "XY120", 0, 60, 0.5f },
        { "Blumlein", 0, 45, 1 },   { "AB 200", 1, 0, 0 },       { "GHS", 0.3f, 45, 0.25f },
        { "AB 30", 0.15f, 0, 0 },
    };

    // Shared by the whole loop, so createCapsules has to replace what the previous setup left:
    // after the Decca Tree's three capsules, the next setup must report two.
    MicrophoneSetupState state;

    for (int index = 0; const auto& [name, x, degrees, pattern] : rightCapsules)
    {
        SCOPED_TRACE (name);
        // Indices count from 0 but setup ids from 1. After this increment index holds the id, so
        // the Decca Tree is fetched with 0 and checked against 1.
        const auto& setup = MicrophoneSetup::getSetupWithIndex (index++);
        setup.createCapsules (state);
        EXPECT_EQ (setup.getName(), name);
        EXPECT_EQ (state.setupId, index);
        ASSERT_EQ (state.getNumCapsules(), index == 1 ? 3 : 2);

        for (const auto side : { -1.0f, 1.0f })
        {
            const auto& capsule = side < 0 ? state.capsules.front() : state.capsules.back();
            // Angles turn from the y axis towards positive x: 0 degrees gives the direction (0, 1,
            // 0) and 45 degrees about (0.707, 0.707, 0).
            const auto radians = juce::degreesToRadians (side * degrees);
            EXPECT_THAT (capsule.position, isNear ({ side * x, 0, 0 }));
            EXPECT_THAT (capsule.direction, isNear ({ std::sin (radians), std::cos (radians), 0 }));
            EXPECT_EQ (capsule.pattern, pattern);
            EXPECT_EQ (capsule.outputChannel, side < 0 ? 1 : 2);
        }
    }
}

TEST (MicrophoneSetup, DeccaTreeLowersItsCentreChannelAndLeavesPansAlone)
{
    using Channel = MicrophoneMixerChannelParameters;
    // The first values, -3 and 4, must become 0 and -6, while the other three values of both
    // channels survive. The third channel is not given here and must end up at its defaults.
    MicrophoneMixerParameters mixer { { { -3, 0.1f, true, false }, { 4, 0.9f, false, true } } };
    MicrophoneSetup::getSetupWithId (1).initialiseMixerChannels (mixer);

    EXPECT_THAT (mixer.channels,
                 ElementsAre (Channel { 0, 0.1f, true, false }, Channel { -6, 0.9f, false, true }, Channel()));
}
} // namespace orv::test
