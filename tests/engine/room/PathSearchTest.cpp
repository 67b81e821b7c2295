/*
 * Follows sound from a single ray to finished taps: rays against surfaces, mirrored surfaces, the
 * tree of image receivers, the paths of a whole scene and the taps a room makes of them. A Scene
 * holds the render state and the sources; a test changes these and then calls render, whose
 * entries hold the direct path as well as the reflections. Room, microphones and sources may
 * change between renders, since the routing is built afresh for each call.
 */
#include "VectorMatchers.h"

#include "core/FourCharacterCode.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRenderer.h"
#include "support/CalculatedFigures.h"

namespace orv::test
{
namespace
{
const OrvRoom& roomWithId (const char (&id)[5])
{
    return RoomRegistry::getRoomWithId (fourCharacterCode (id));
}

struct Scene
{
    RoomRenderState state;
    SoundSourceSetup sources = SoundSourceSetup::fromVar ({});

    // Creates the capsules in a copy of the current setup; the scene changes when
    // renderMicrophones takes that copy into the state.
    void useMicrophones (int setupId)
    {
        auto microphones = state.getMicrophoneSetup();
        MicrophoneSetup::getSetupWithId (setupId).createCapsules (microphones);
        state.renderMicrophones (microphones);
    }

    std::vector<SourceCapsulePaths> render (int maximumOrder = 2) const
    {
        RoomSimulatorRouting routing;
        routing.resetToDefaults (state.getMicrophoneSetup().capsules, sources.sources);
        return RoomRenderer::renderReflectionPaths (state, sources, routing, maximumOrder);
    }
};

const Surface square (Rectangle3d ({ 0, 0, 0 }, { 2, 0, 0 }, { 0, 2, 0 }));

// The same square without its far quarter.
constexpr Vector3d ellCorners[] { { 0, 2, 0 }, { 0, 0, 0 }, { 2, 0, 0 }, { 2, 1, 0 }, { 1, 1, 0 }, { 1, 2, 0 } };
// Seen from above the corners run anticlockwise, which makes the polygon face upwards like the
// square.
const Surface ell { Polygon (ellCorners) };
} // namespace

TEST (Surface, IsHitWithinItsOutlineAndAheadOfTheRay)
{
    constexpr Vector3d down { 0, 0, -1 }, up { 0, 0, 1 }, along { 1, 0, 0 };
    constexpr auto miss = std::nullopt;

    for (const auto* surface : { &square, &ell })
    {
        EXPECT_EQ (surface->intersectRay ({ { 0.5f, 1.5f, 3 }, down }), 3.0f);
        // A ray from behind hits as well, so the side a surface faces plays no part here.
        EXPECT_EQ (surface->intersectRay ({ { 1.5f, 0.5f, -2 }, up }), 2.0f);
        EXPECT_EQ (surface->intersectRay ({ { -0.5f, 0.5f, 3 }, down }), miss);
        EXPECT_EQ (surface->intersectRay ({ { 0.5f, 0.5f, 3 }, up }), miss);
        // A surface this close to the start of the ray does not count as hit.
        EXPECT_EQ (surface->intersectRay ({ { 0.5f, 0.5f, 0.00009f }, down }), miss);
        EXPECT_EQ (surface->intersectRay ({ { -1, 0.5f, -1 }, along }), miss);
        EXPECT_EQ (surface->intersectRay ({ { -1, 0.5f, 0 }, along }), miss);
    }

    // The corner itself belongs to the square. The next point lies in the quarter that the other
    // outline leaves out.
    EXPECT_EQ (square.intersectRay ({ { 2, 2, 1 }, down }), 1.0f);
    EXPECT_EQ (ell.intersectRay ({ { 1.5f, 1.5f, 1 }, down }), miss);
}

TEST (Surface, MirrorCarriesARectanglesNormalAndReversesAPolygons)
{
    // Mirroring in the plane z = 3 takes z to 6 - z, so both surfaces move from height 0 to 6. The
    // rectangle's normal is mirrored with it and points down, which puts z = 5 in front. The
    // polygon still faces up, so the same point is behind it.
    const auto mirror = Matrix4x4::mirrorInPlane ({ 0, 0, 3 }, { 0, 0, -1 });
    auto rectangle = square, polygon = ell;
    ASSERT_TRUE (rectangle.isInFront ({ 0, 0, 1 }) && polygon.isInFront ({ 0, 0, 1 }));

    rectangle.transform (mirror);
    polygon.transform (mirror);
    EXPECT_THAT (rectangle.getVertex (3), isNear ({ 2, 2, 6 }));
    EXPECT_TRUE (rectangle.isInFront ({ 0, 0, 5 }));
    EXPECT_FALSE (polygon.isInFront ({ 0, 0, 5 }));
}

TEST (ImageSourceTree, NeverMirrorsBackAcrossTheSameSurface)
{
    for (const auto* room : RoomRegistry::getAllRooms())
    {
        const RoomRenderState state (*room);
        const auto receivers = state.getReceivers (0);
        EXPECT_EQ (std::ssize (receivers), state.getTree().getNumNodes());
        EXPECT_TRUE (std::ranges::is_sorted (receivers, {}, &ImageReceiver::getOrder));

        for (const auto& image : receivers)
            EXPECT_FALSE (image.getOrder() == 2 && image.surfaces.indices[0] == image.surfaces.indices[1]);
    }

    // Six surfaces give the receiver itself, 6 first-order images and 6 * 5 second-order ones, 37
    // in total. Without surfaces the receiver alone remains. The Church has 18 surfaces and must
    // stay below the full 325, so some of its combinations are left out of the tree.
    EXPECT_EQ (RoomRenderState (roomWithId ("CoHA")).getTree().getNumNodes(), 37);
    EXPECT_EQ (RoomRenderState (roomWithId ("FrFi")).getTree().getNumNodes(), 1);
    EXPECT_LT (RoomRenderState (roomWithId ("Chur")).getTree().getNumNodes(), 1 + 18 + 18 * 17);
}

// The figures of this test and the next were calculated independently of this code.
TEST (RoomRenderer, DefaultSceneGivesTheCalculatedPathsAndTaps)
{
    const Scene scene;
    const auto entries = scene.render();
    // An ASSERT inside a helper leaves just the helper; this wrapper ends the test too, before the
    // entries are used further.
    ASSERT_NO_FATAL_FAILURE (calculated::expectDefaultScene (entries));
    calculated::expectDefaultFirstOrderTaps (scene.state.getRoom().renderSpecification (scene.render (1).front()));

    EXPECT_EQ (scene.render (0).front().paths.size(), 1u);
    // A negative order gives the same paths as the default of 2.
    EXPECT_EQ (scene.render (-1), entries);
}

TEST (RoomRenderer, PairBeforeADeccaTreeInTheChurchGivesTheCalculatedPaths)
{
    Scene scene;
    scene.useMicrophones (1);
    scene.state.renderRoom (roomWithId ("Chur"));
    scene.sources.setStereo (0.25f, 2.0f);
    scene.sources.position = { 2, 5, 1.5f };

    const auto entries = scene.render();
    std::vector<size_t> numReflections;
    std::vector<int> arrivals;

    for (const auto& entry : entries)
    {
        numReflections.push_back (entry.paths.size() - 1);
        // Milliseconds times 48 are samples at 48 kHz.
        arrivals.push_back (juce::roundToInt (entry.getDirectPath().getDelayMs() * 48));
    }

    ASSERT_THAT (numReflections, testing::ElementsAre (23, 24, 25, 26));

    // Arrivals are compared relative to entry 2, so a delay common to the four entries does not
    // matter. The gains below are compared as ratios for the same reason: a common factor cancels.
    const auto first = arrivals[2] - 192;
    EXPECT_THAT (arrivals, testing::ElementsAre (first + 479, first + 269, first + 192, first + 348));

    const auto gainOf = [&] (size_t i) { return entries[i].getGain (entries[i].getDirectPath()); };
    EXPECT_NEAR (gainOf (0) / gainOf (3), 1.0247 / 1.1743, 0.0002);
    EXPECT_NEAR (gainOf (1) / gainOf (2), 0.4368 / 0.4803, 0.0002);
}

TEST (RoomRenderer, SourceOnACapsuleIsHeardAsIfTenCentimetresAway)
{
    Scene scene;
    scene.useMicrophones (13);
    // Setup 13 is the Blumlein pair, whose two capsules share the centre, so the source sits on
    // both. Gain falls as 4 / distance, and 40 is 4 / 0.1: the distance is held at 0.1 m instead
    // of reaching zero.
    scene.sources.position = scene.state.getMicrophoneSetup().position;

    for (const auto& entry : scene.render())
        EXPECT_FLOAT_EQ (entry.getGain (entry.getDirectPath()), 40.0f);
}

TEST (RoomRenderer, EveryRoomAndArrangementGivesTapsThatFitTheRoomsDelayLine)
{
    Scene scene;
    scene.sources.setStereo (0.5f, 5.0f);

    for (const auto* room : RoomRegistry::getAllRooms())
    {
        SCOPED_TRACE (room->getName());
        scene.state.renderRoom (*room);
        const auto responses = room->createReflectionIR();
        EXPECT_EQ (responses.has_value(), room != &roomWithId ("FrFi"));

        for (int setupId = 1; setupId <= MicrophoneSetup::numSetups; ++setupId)
        {
            scene.useMicrophones (setupId);

            for (const auto& entry : scene.render())
            {
                const auto taps = room->renderSpecification (entry);
                // Also guards the loop below: where there are taps there must be responses, so the
                // optional is not read while empty.
                ASSERT_EQ (taps.empty(), ! responses.has_value());

                for (const auto& tap : taps)
                    ASSERT_TRUE (std::abs (tap.gain) < 2 && tap.delayMs < responses->earlyReflectionLengthMs);
            }
        }
    }
}

TEST (RoomTapBuilder, WeightsFadesAndDropsReflections)
{
    // The Cathedral: responses 1.67 ms late, a window of 30 ms, nothing after 280 ms, surfaces 0 and 4 inverted.
    const auto tapsFor = [] (float distance, SurfaceChain surfaces, float microphoneCosine = 1)
    {
        // At 0.343 m per ms, 96.7 m take 281.92 ms; less the 1.67 ms that is 280.25 ms, just over
        // the limit. The 96.5 m used below come to 279.67 ms and are kept. Neither this path nor
        // the direct one may add a tap.
        const ReflectionPath tooLate { 96.7f, 1, 1, { { 1 }, 1 } };
        return roomWithId ("Cath").renderSpecification (
            { {},
              { .position = {}, .pattern = 1 },
              { { 3, 1, 1, {} }, tooLate, { distance, 1, microphoneCosine, surfaces } } });
    };

    const auto hasOneTapOfGain = [] (double gain)
    {
        constexpr auto halfDecibel = 1.0592537;
        return testing::ElementsAre (
            testing::Field (&RoomTap::gain, testing::FloatNear (float (gain * halfDecibel), 1e-6f)));
    };

    // Puts the tap at 15 ms, halfway through the window, where an eighth of the full gain is
    // expected.
    const auto halfWindowMetres = (15 + 1.67f) * 0.343f;

    // One reflection divides the gain by 1.2 and two divide it by 1.4. Over both inverted surfaces
    // the tap stays negative and has twice the weight.
    EXPECT_THAT (tapsFor (96.5f, { { 4 }, 1 }), hasOneTapOfGain (-4 / 96.5 / 1.2));
    EXPECT_THAT (tapsFor (40, { { 0, 4 }, 2 }), hasOneTapOfGain (-2 * 0.1 / 1.4));
    EXPECT_THAT (tapsFor (halfWindowMetres, { { 1 }, 1 }), hasOneTapOfGain (0.125 * 4 / halfWindowMetres / 1.2));
    // These two cosines enclose the level below which a tap is dropped: with the half decibel
    // added, the gains are about 0.000327 and 0.000309.
    EXPECT_THAT (tapsFor (40, { { 1 }, 1 }, 0.0037f), hasOneTapOfGain (0.0037 * 0.1 / 1.2));
    EXPECT_THAT (tapsFor (40, { { 1 }, 1 }, 0.0035f), testing::IsEmpty());
}
} // namespace orv::test
