/*
 * Drives the stage view with simulated mouse actions and compares three things: the values in the
 * stores, the places of the components on the canvas and, in some tests, the painted pixels. Stage
 * coordinates are metres with y growing away from the viewer, canvas coordinates are pixels with y
 * growing downwards, and StageMapping converts between them for the current room and zoom. The
 * sources belong to the instances, while room, microphones, zoom and view position belong to a
 * group. Changes made directly in a store need time to reach the view, which setInGroup() grants
 * and place() does not.
 */
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"
#include "support/UserActions.h"
#include "ui/instances/InstanceIdentity.h"
#include "ui/stage/StageComponent.h"

namespace orv::test
{
namespace
{
using Pixel = juce::Point<int>;

/** Within what one pixel comes to at the default zoom. */
MATCHER_P2 (IsAt, x, y, "")
{
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    // The default zoom is 20 pixels per metre, so a pixel is 0.05 m. Height is not compared; tests
    // that care about z check it separately. Directions are matched with the same tolerance.
    return std::abs (arg.x - x) < 0.051 && std::abs (arg.y - y) < 0.051;
}

// Compares the green channel alone and lets differences of up to 4 of 255 pass. Both images must
// have the same size, as the bounds are taken from the first.
int countDifferingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += std::abs (a.getPixelAt (x, y).getGreen() - b.getPixelAt (x, y).getGreen()) > 4;

    return count;
}

class Stage : public Session
{
protected:
    // The source is placed before the editor opens, so its first view already shows it at (0, 3).
    Stage()
    {
        place (track, 0, 3);
        editor.emplace (track);
    }

    // These look the components up on each call, because a test may close and reopen the editor or
    // change what is on the stage. Do not keep the references across such a step.
    StageComponent& stage() { return find<StageComponent> (**editor); }
    StageCanvas& canvas() { return find<StageCanvas> (stage()); }
    juce::Viewport& viewport() { return find<juce::Viewport> (stage()); }
    MicrophoneSetupControl& microphones() { return find<MicrophoneSetupControl> (stage()); }
    SoundSourceComponent& source() { return find<SoundSourceComponent> (stage()); }

    // In metres, so that it can be compared before and after a change of zoom, size or room.
    Vector3d viewCentre() { return canvas().pixelToStage (viewport().getViewArea().getCentre()); }
    // Depends on the zoom and the room shown at the moment of the call, so take it after changing
    // them.
    Pixel pixelAt (float x, float y) { return canvas().stageToPixelRounded ({ x, y, 0 }); }

    SoundSourceSetup storedSource()
    {
        return SoundSourceSetup::fromVar (track.store().getValue (parameters::soundSourceSetup));
    }

    MicrophoneSetupState storedMicrophones (int groupId = 1)
    {
        return MicrophoneSetupState::fromVar (track.groupStore (groupId).getValue (parameters::microphoneSetup));
    }

    // Empty while the group has no array stored as its view position.
    std::optional<Pixel> storedViewPosition (int groupId = 1)
    {
        const auto value = track.groupStore (groupId).getValue (parameters::uiViewPosition);

        if (! value.isArray())
            return std::nullopt;

        return Pixel (value[0], value[1]);
    }

    // Writes to the store and returns without waiting, so the stage still shows the old setup
    // until time advances. Without a width the setup keeps its default of one source.
    static void place (Track& whose, float x, float y, std::optional<float> stereoWidth = {})
    {
        auto setup = SoundSourceSetup::fromVar ({});
        setup.position = { x, y, 1.25f };

        if (stereoWidth)
            setup.setStereo (0.25f, *stereoWidth);

        whose.store().setValue (parameters::soundSourceSetup, setup.toVar());
    }

    void setInGroup (const ParameterDescriptor& parameter, const juce::var& value, int groupId = 1)
    {
        track.groupStore (groupId).setValue (parameter, value);
        advance (100ms);
    }

    void selectGroup (int groupId) { (*editor)->getGroupManager().setSelectedGroup (groupId); }

    // The start is the middle of the handle converted to canvas coordinates, because drag() takes
    // both ends in those of a single component.
    template <typename Handle>
    void dragHandle (StageControl& control, float x, float y)
    {
        auto& handle = find<Handle> (control);
        drag (canvas(), canvas().getLocalPoint (&handle, handle.getLocalBounds().getCentre()), pixelAt (x, y));
    }

    // The drag starts at (100, 100) of the stage, which must be bare floor for it to pan.
    void pan (Pixel distance) { drag (stage(), { 100, 100 }, distance.translated (100, 100)); }

    Track track;
    // Declared after the track, so that it is destroyed first. Optional, so that a test can close
    // and reopen it.
    std::optional<OpenEditor> editor;
};
} // namespace

TEST (StageMapping, CentresThePictureAndPutsItsOriginOnTheStages)
{
    const auto hall = RoomRegistry::getDefaultRoom().getImageArea();
    const StageMapping fitted (hall, 20, { 770, 450 });
    // The canvas is larger than the view of 770 x 450 because the picture at this zoom is, and the
    // view then scrolls over it.
    EXPECT_EQ (fitted.getCanvasBounds(), juce::Rectangle (800, 640));
    // The origin lies at (400, 460) here, so 2 m to the right is 400 + 40 and 5 m back is 460 -
    // 100. The height of 1 m has no effect, and the way back returns 0 for it.
    EXPECT_EQ (fitted.stageToPixelRounded ({ 2, 5, 1 }), Pixel (440, 360));
    EXPECT_EQ (fitted.pixelToStage ({ 440, 360 }), (Vector3d { 2, 5, 0 }));
    // A view larger than the picture gets a canvas of its own size with the picture in the middle:
    // the origin moves down by (900 - 640) / 2 = 130, from 460 to 590, and sits at half the width.
    EXPECT_EQ (StageMapping (hall, 20, { 1000, 900 }).stageToPixelRounded ({}), Pixel (500, 590));

    for (const auto* room : RoomRegistry::getAllRooms())
        for (const auto zoom : { 10, 15, 30, 50 })
        {
            const auto area = room->getImageArea();
            const StageMapping mapping (area, zoom, { 771, 451 });
            const auto nearLeft = mapping.pixelToStage (mapping.getPictureBounds().getBottomLeft());
            const auto farRight = mapping.pixelToStage (mapping.getPictureBounds().getTopRight());

            // The bottom of the picture is the near side of the room. A deviation of one pixel, 1
            // / zoom metres, is allowed because the centring ends on whole pixels.
            EXPECT_NEAR (nearLeft.x, -area.width / 2, 1.01 / zoom) << room->getName();
            EXPECT_NEAR (nearLeft.y, -area.originOffset, 1.01 / zoom) << room->getName();
            EXPECT_NEAR (farRight.x, area.width / 2, 1.01 / zoom) << room->getName();
            EXPECT_NEAR (farRight.y, area.depth - area.originOffset, 1.01 / zoom) << room->getName();
        }
}

TEST (PaintCache, ShowsWhatWasPaintedWithoutSeamsAndPaintsItOnce)
{
    int numCalls = 0;

    const auto drawRing = [&] (juce::Graphics& g)
    {
        ++numCalls;
        g.setColour (juce::Colours::white);
        g.drawEllipse (60.0f, 40.0f, 300.0f, 280.0f, 30.0f);
    };

    PaintCache cache (drawRing);

    for (const auto scale : { 1.0f, 1.5f, 1.25f })
    {
        // Paints onto a new black image at the current scale, once through the cache and once
        // directly, so that the two can be compared. The shift comes to whole pixels at each of
        // the scales, such as (-30, -12) at 1.5 and (-25, -10) at 1.25.
        const auto show = [&] (auto paint)
        {
            juce::Image image (juce::Image::RGB, 600, 600, true);
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale (scale));
            g.setOrigin (-20, -8);
            paint (g);
            return image;
        };

        const auto throughCache = [&] (juce::Graphics& g) { cache.paint (g); };
        EXPECT_EQ (countDifferingPixels (show (throughCache), show (drawRing)), 0) << scale;

        // The direct painting above has counted as well, so the count starts again. The cache now
        // holds this scale and must show it without calling drawRing.
        numCalls = 0;
        show (throughCache);
        EXPECT_EQ (numCalls, 0);
    }
}

//======================================================================================================================
TEST_F (Stage, ADraggedSourceFollowsThePointerAndStaysOnTheStage)
{
    for (const auto hostScale : { 1.0f, 1.5f })
    {
        (*editor)->setScaleFactor (hostScale);
        // Puts the source back for each host scale, as a pair 4 m wide.
        place (track, 0, 3, 4.0f);
        advance (100ms);

        dragHandle<PositionControl> (source(), -4.5f, 6);
        EXPECT_THAT (storedSource().position, IsAt (-4.5, 6));
        // A pointer on the plan says nothing about height, so the drag must keep the stored one.
        EXPECT_EQ (storedSource().position.z, 1.25f);
        EXPECT_EQ (source().getBounds().getCentre(), pixelAt (-4.5f, 6));

        // The outer source is 2 m from the middle, so with the edge at 10 m the pair stops at 8.
        dragHandle<PositionControl> (source(), 15, 2);
        EXPECT_THAT (storedSource().position, IsAt (8, 2)) << "the outer loudspeaker stops at the hall's edge";
    }

    // The same pair is shown at 6 m in this room, while the store keeps 8 for a return to a wider
    // one.
    setInGroup (parameters::roomId, fourCharacterCode ("Stdi"));
    EXPECT_EQ (source().getBounds().getCentre(), pixelAt (6, 2)) << "the studio is narrower";
    EXPECT_THAT (storedSource().position, IsAt (8, 2)) << "showing it there writes nothing";
}

TEST_F (Stage, ASourceTurnsToThePointerOrOnADoubleClickToTheMicrophones)
{
    // From (0, 3) to (4, 6) is (4, 3) with a length of 5, hence (0.8, 0.6).
    dragHandle<DirectionControl> (source(), 4, 6);
    EXPECT_THAT (storedSource().direction, IsAt (0.8, 0.6));

    const auto arrow =
        find<DirectionControl> (source()).getBounds().getCentre() - source().getLocalBounds().getCentre();
    // The y is negative because pixels count downwards while the source faces away from the
    // viewer.
    EXPECT_LT (arrow.getDistanceFrom ({ 13, -10 }), 4) << "the arrowhead points the same way";

    dragHandle<PositionControl> (source(), 3, 1);
    // The microphones stand at (0, -3), which from (3, 1) is (-3, -4) with a length of 5, hence
    // (-0.6, -0.8).
    doubleClick (find<DirectionControl> (source()));
    EXPECT_THAT (storedSource().direction, IsAt (-0.6, -0.8));
    EXPECT_THAT (storedSource().position, IsAt (3, 1));
}

TEST_F (Stage, ADragKeepsAChangeThatIsNotShownYet)
{
    // No time passes before the drag, so the stage still shows one source. The drag has to change
    // the position in what is stored; writing back what was shown would lose the second source.
    place (track, 0, 3, 2.0f);
    dragHandle<PositionControl> (source(), 1, 1);
    EXPECT_EQ (storedSource().getNumSources(), 2);
}

TEST_F (Stage, TheMicrophonesOfTheSelectedGroupMoveAndTurn)
{
    selectGroup (2);
    // The target lies outside the hall, so the array stops near the edge. The direction handle
    // then goes to a point level with it on the right, which gives (1, 0).
    dragHandle<PositionControl> (microphones(), -14, 2);
    dragHandle<DirectionControl> (microphones(), -5, 2);
    EXPECT_THAT (storedMicrophones (2).position, IsAt (-9.875, 2));
    EXPECT_EQ (storedMicrophones (2).position.z, 2.5f);
    EXPECT_THAT (storedMicrophones (2).direction, IsAt (1, 0));

    // For microphones a double click means straight ahead, unlike for a source, which turns to the
    // array.
    doubleClick (find<DirectionControl> (microphones()));
    EXPECT_THAT (storedMicrophones (2).direction, IsAt (0, 1));

    selectGroup (1);
    // The changes to group 2 must not have touched the array of group 1.
    EXPECT_EQ (microphones().getBounds().getCentre(), pixelAt (0, -3));
}

TEST_F (Stage, AValueOfAnotherTypeLeavesTheArrayThatIsHeardOnTheStage)
{
    MicrophoneSetupState ortf;
    ortf.position = { 4, 2, 2.5f };
    MicrophoneSetup::getSetupWithId (9).createCapsules (ortf);
    setInGroup (parameters::microphoneSetup, ortf.toVar());
    // Asks the audio pipeline of the group and not its store, which holds an unusable value for
    // most of this test.
    const auto heard = [this]
    { return (*editor)->getGroupManager().getSelectedGroup().getPipeline().getState().getMicrophoneSetup(); };

    // The first round replaces the value under an open editor, the second while it is closed, so
    // that the new editor never sees a usable one.
    for (const auto reopened : { false, true })
    {
        if (reopened)
            editor.reset();

        // A sound source setup stored where a microphone setup belongs.
        setInGroup (parameters::microphoneSetup, SoundSourceSetup::fromVar ({}).toVar());

        if (reopened)
            editor.emplace (track);

        settle();
        EXPECT_EQ (heard(), ortf) << reopened;
        EXPECT_EQ (microphones().getBounds().getCentre(), pixelAt (4, 2)) << reopened;
    }

    // (4, -1) divided by its length of 4.123 is (0.970, -0.243), so the source turns to the array
    // that is heard, not to a default one.
    doubleClick (find<DirectionControl> (source()));
    EXPECT_THAT (storedSource().direction, IsAt (0.970, -0.243)) << "towards (4, 2) from (0, 3)";

    // The drag stores a whole microphone setup again, with a new position and everything else
    // taken from the array that is heard.
    dragHandle<PositionControl> (microphones(), -2, 1);
    EXPECT_EQ (storedMicrophones().setupId, 9);
    EXPECT_THAT (storedMicrophones().position, IsAt (-2, 1));
    EXPECT_EQ (storedMicrophones().direction, ortf.direction);
}

TEST_F (Stage, EachLobeStandsAtItsCapsuleAndPointsTheWayItFaces)
{
    // The brightness limits below presume a floor that is dark by itself.
    setInGroup (parameters::roomId, fourCharacterCode ("FrFi"));

    // In whole turns, so 0.25 is a quarter of the circle.
    for (const auto turns : { 0.0, 0.25, -0.4 })
    {
        MicrophoneSetupState state;
        // The capsule sits off the middle of the array, so a turn moves it as well as turning it.
        // A lobe that did only one of the two would miss the points sampled below.
        state.capsules = { { .position = { -1.5f, 0.5f, 0 },
                             .direction = { -0.8f, 0.6f, 0 },
                             .pattern = 0.5f,
                             .outputChannel = MicrophoneCapsule::leftChannel } };
        state.setAngle (turns);
        setInGroup (parameters::microphoneSetup, state.toVar());

        const auto picture = takePicture (canvas());
        const auto capsule = state.getCapsuleInWorld (0);

        const auto brightnessAhead = [&] (float metres)
        {
            // The direction has a length of 1, so the factor is a distance in metres, and a
            // negative one lies behind the capsule.
            const auto pixel = canvas().stageToPixelRounded (capsule.position + capsule.direction * metres);
            return picture.getPixelAt (pixel.x, pixel.y).getBrightness();
        };

        EXPECT_GT (brightnessAhead (0.8f), 0.45f) << turns;
        EXPECT_LT (brightnessAhead (-0.4f), 0.25f) << turns;
    }
}

TEST_F (Stage, SourcesComeAndGoWithTheGroupsMembersAndAClickSelectsOne)
{
    // On the heap, so that it can be deleted in the middle of the test.
    auto other = std::make_unique<Track>();
    place (*other, 5, 3);
    advance (100ms);
    // The last child is painted on top, and that must be the source of the selected instance.
    const auto frontmost = [this] { return findAll<SoundSourceComponent> (stage()).back(); };
    EXPECT_EQ (&frontmost()->getInstance(), &track.instance());

    click (canvas(), pixelAt (5, 3));
    EXPECT_EQ (&(*editor)->getSelection().getSelectedInstance(), &other->instance());
    EXPECT_EQ (&frontmost()->getInstance(), &other->instance());
    EXPECT_TRUE (frontmost()->isHandleHighlighted());
    // With two sources on the stage, source() finds the one behind, which is that of the fixture's
    // track.
    EXPECT_FALSE (source().isHandleHighlighted());

    // The host deletes it in the middle of a drag.
    pressMouse (canvas(), pixelAt (5, 3));
    // The rest of the drag has lost its source. It must neither reach the deleted one nor move the
    // one that is left, which stays at (0, 3).
    other.reset();
    dispatchMessages();
    moveMouse (canvas(), pixelAt (6, 4));
    releaseMouse();
    EXPECT_EQ (findAll<SoundSourceComponent> (stage()).size(), 1u);
    EXPECT_TRUE (source().isHandleHighlighted());
    EXPECT_THAT (storedSource().position, IsAt (0, 3));

    selectGroup (3);
    EXPECT_TRUE (findAll<SoundSourceComponent> (stage()).empty());
}

TEST_F (Stage, ASourceWearsItsInstancesColourAndFadesWhenBypassed)
{
    setInGroup (parameters::roomId, fourCharacterCode ("FrFi"));
    const auto handleColour = [this] { return takePicture (canvas()).getPixelAt (pixelAt (0, 3).x, pixelAt (0, 3).y); };

    setInstanceColour (track.store(), juce::Colours::red);
    advance (100ms);
    EXPECT_EQ (handleColour(), juce::Colours::red);

    track.store().setValue (parameters::bypass, true);
    advance (100ms);
    // Below the 255 of full red, because the faded source lets the floor show through.
    EXPECT_LT (handleColour().getRed(), 230);
}

//======================================================================================================================
TEST_F (Stage, TheFloorPansAndTheWheelZoomsAboutTheMiddleOfTheView)
{
    setInGroup (parameters::roomId, fourCharacterCode ("FrFi"));
    const auto before = viewport().getViewPosition();
    pan ({ 10, 40 });
    // The floor follows the pointer 1.5 times as far: 10 becomes 15 and 40 becomes 60.
    EXPECT_EQ (viewport().getViewPosition(), before - Pixel (15, 60));

    const auto centre = viewCentre();
    // The wheel also zooms while the pointer is over a source, and a delta as small as 0.1 makes a
    // full step of 5, from 20 to 25.
    turnWheel (find<PositionControl> (source()), 0.1f);
    EXPECT_EQ (canvas().getScale(), 25);
    EXPECT_THAT (viewCentre(), IsAt (centre.x, centre.y));
    EXPECT_EQ (source().getBounds().getCentre(), pixelAt (0, 3));

    for (const auto& [delta, limit] : { std::pair (1.0f, 50), std::pair (-1.0f, 10) })
    {
        // Ten steps of 5 would lead from 25 to 75 and from 50 to 0, so both limits are met.
        for (int i = 0; i < 10; ++i)
            turnWheel (stage(), delta);

        EXPECT_EQ (canvas().getScale(), limit);
    }

    // At the smallest zoom the picture is narrower than the view, and the canvas fills the
    // difference.
    EXPECT_EQ (canvas().getWidth(), stage().getWidth()) << "the view never shows past the canvas";
}

TEST_F (Stage, EachGroupKeepsItsOwnViewAndTheWheelStepsFromTheZoomShown)
{
    // Group 2 gets its values while group 1 is shown, so the zoom and pan that follow must apply
    // to group 1 alone.
    setInGroup (parameters::roomId, fourCharacterCode ("Cath"), 2);
    setInGroup (parameters::uiZoom, 50, 2);
    turnWheel (stage(), 1.0f);
    pan ({ -20, 30 });
    const auto firstView = viewport().getViewPosition();

    selectGroup (2);
    EXPECT_EQ (track.groupStore (1).getInt (parameters::uiZoom), 25);
    turnWheel (stage(), -1.0f);
    // One step down from the 50 of group 2. Stepping from the 25 that was shown before would give
    // 20.
    EXPECT_EQ (canvas().getScale(), 45);
    const auto secondView = viewport().getViewPosition();
    EXPECT_EQ (track.groupStore (2).getInt (parameters::uiZoom), 45) << "while it is shown";
    EXPECT_EQ (storedViewPosition (2), secondView);

    selectGroup (1);
    EXPECT_EQ (canvas().getScale(), 25);
    EXPECT_EQ (viewport().getViewPosition(), firstView) << "although the rooms differ";

    selectGroup (2);
    EXPECT_EQ (viewport().getViewPosition(), secondView);
}

TEST_F (Stage, ClosingSavesTheViewAndOpeningCentresTheOrigin)
{
    turnWheel (stage(), 1.0f);
    turnWheel (stage(), 1.0f);
    pan ({ 20, 60 });
    const auto position = viewport().getViewPosition();

    editor.reset();
    EXPECT_EQ (track.groupStore().getValue (parameters::uiViewPosition),
               juce::var (juce::Array<juce::var> { position.x, position.y }));

    // The new editor takes over the saved zoom of 30, two steps above 20, but puts the origin in
    // the middle instead of returning to the saved position.
    editor.emplace (track);
    EXPECT_EQ (canvas().getScale(), 30);
    EXPECT_THAT (viewCentre(), IsAt (0, 0));
}

TEST_F (Stage, AResizedEditorKeepsTheMiddleOfTheView)
{
    turnWheel (stage(), 1.0f);
    pan ({ 30, 40 });

    for (const auto& [width, height] : { std::pair (1000, 700), std::pair (1350, 800) })
    {
        // Taken anew in each round, so that the rounding of one resize does not add to the next.
        const auto centre = viewCentre();
        const auto before = stage().getBounds();
        (*editor)->setSize (width, height);
        // Without this check a resize that never reached the stage would let the test pass.
        ASSERT_NE (stage().getBounds(), before) << "the stage kept its size";
        EXPECT_THAT (viewCentre(), IsAt (centre.x, centre.y)) << width << " x " << height;
        EXPECT_EQ (storedViewPosition(), viewport().getViewPosition());
    }
}

TEST_F (Stage, ANewRoomKeepsTheMiddleOfTheViewAndShowsOnlyAPlanThatFits)
{
    turnWheel (stage(), 1.0f);
    pan ({ 0, 40 });
    const auto centre = viewCentre();
    const auto emptyHall = takePicture (canvas());

    // A marker rather than a view: the stage does not move to it, and it is still an array
    // afterwards if the seating plan did not cause the room to be taken again.
    setInGroup (parameters::uiViewPosition, juce::Array<juce::var> { 1, 2 });
    setInGroup (parameters::seatingPlan, int (SeatingPlanId::largeOrchestra));
    EXPECT_GT (countDifferingPixels (takePicture (canvas()), emptyHall), 10'000);
    EXPECT_TRUE (track.groupStore().getValue (parameters::uiViewPosition).isArray()) << "the room was not taken again";

    setInGroup (parameters::roomId, fourCharacterCode ("Cham"));
    // The middle stays the same in metres. The stored position changes all the same, as the pixels
    // of another picture have another origin.
    EXPECT_THAT (viewCentre(), IsAt (centre.x, centre.y));
    EXPECT_EQ (storedViewPosition(), viewport().getViewPosition()) << "in the pixels of the new room's picture";
    EXPECT_EQ (track.groupStore().getInt (parameters::seatingPlan), int (SeatingPlanId::largeOrchestra));

    const auto chamber = takePicture (canvas());
    // Removing the plan changes nothing in the picture, so it was not drawn in this room. The
    // choice stays stored, as checked above.
    setInGroup (parameters::seatingPlan, int (SeatingPlanId::none));
    EXPECT_EQ (countDifferingPixels (takePicture (canvas()), chamber), 0);
}

TEST_F (Stage, DamagedValuesAreShownSensibly)
{
    using Array = juce::Array<juce::var>;
    const auto lowest = std::numeric_limits<int>::min();

    // Pairs of the stored zoom and the one shown. Values outside 1 to 100 and text fall back to
    // 20, while 1, 33 and 100 are taken as they are, although the wheel itself stops at 10 and 50.
    const std::vector<std::pair<juce::var, int>> zooms { { 0, 20 },    { -5, 20 }, { 101, 20 }, { "wide", 20 },
                                                         { 1e30, 20 }, { 1, 1 },   { 33, 33 },  { 100, 100 } };
    track.store().setValue (parameters::groupId, 2);
    // A name of 60000 characters and a source far outside the room must not keep the stage from
    // painting.
    setInstanceName (track.store(), juce::String::repeatedString ("Viola\n", 10'000));
    place (track, 900, -900, 20.0f);
    advance (200ms);

    for (const auto& [stored, shown] : zooms)
    {
        // Selecting a group is what reads its stored view, so the damaged values are written while
        // another group is shown.
        selectGroup (1);
        setInGroup (parameters::uiZoom, stored, 2);
        setInGroup (parameters::uiViewPosition, Array { lowest, 1e30 }, 2);
        selectGroup (2);
        EXPECT_EQ (canvas().getScale(), shown);
        EXPECT_TRUE (canvas().getLocalBounds().contains (viewport().getViewArea()));
        // Nothing is compared here; the stage just has to get through painting itself.
        takePicture (stage());
    }

    for (const auto& position : { juce::var (7), juce::var (Array { 7 }), juce::var (Array { 7, 7, 7 }) })
    {
        selectGroup (1);
        // A position that is not an array of exactly two is ignored, so the view stays where group
        // 1 left it. This needs the same room and zoom in both groups, hence the 20.
        viewport().setViewPosition (10, 100);
        setInGroup (parameters::uiZoom, 20, 2);
        setInGroup (parameters::uiViewPosition, position, 2);
        selectGroup (2);
        EXPECT_EQ (viewport().getViewPosition(), Pixel (10, 100));
    }

    // A room that does not exist shows as the default one, whose picture is taken once.
    setInGroup (parameters::roomId, fourCharacterCode ("Chur"), 2);
    setInGroup (parameters::roomId, fourCharacterCode ("Gone"), 2);
    // The same marker as in the test of a new room: it remains an array if the change of seating
    // plan does not take the unknown room again.
    setInGroup (parameters::uiViewPosition, Array { 1, 2 }, 2);
    setInGroup (parameters::seatingPlan, int (SeatingPlanId::choir), 2);
    EXPECT_EQ (canvas().getStageDimensions().width, RoomRegistry::getDefaultRoom().getStageDimensions().width);
    EXPECT_TRUE (track.groupStore (2).getValue (parameters::uiViewPosition).isArray());
}

// The first track goes before the second comes, so that the groups begin anew and hold only what the project brought.
using StageView = Session;

TEST_F (StageView, AProjectSavedWithTheEditorOpenKeepsTheViewShown)
{
    juce::MemoryBlock project;
    juce::Point<int> shown;

    {
        Track track;
        const OpenEditor editor (track);
        auto& stage = find<StageComponent> (*editor);

        turnWheel (stage, 1.0f);
        drag (stage, { 100, 100 }, { 120, 160 });
        shown = find<juce::Viewport> (stage).getViewPosition();

        // Saved while the editor is open, so the view must already be in the store and not wait
        // for the editor to close.
        project = track.save();
    }

    Track track;
    track.restore (project);
    // Read before an editor opens, so the values can only come from the project.
    EXPECT_EQ (track.groupStore().getInt (parameters::uiZoom), 25);
    EXPECT_EQ (track.groupStore().getValue (parameters::uiViewPosition),
               juce::var (juce::Array<juce::var> { shown.x, shown.y }));

    const OpenEditor editor (track);
    EXPECT_EQ (find<StageCanvas> (*editor).getScale(), 25);
}
} // namespace orv::test
