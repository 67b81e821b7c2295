/*
 * Works the choosers, knobs, position fields and mixer strips of the panel for a group's room and
 * microphones, and compares what they show with what the group's store holds. Values go both ways:
 * a click or typed text must reach the store, and a value written to the store must appear after a
 * tick. Between the two the panel may be out of date, and several tests use that moment to show
 * that an edit changes just its own value. Others count writes to make sure that showing, resizing
 * or reopening changes nothing.
 */
#include "PanelsFixture.h"
#include "ui/panels/OrvGlobalControlsComponent.h"

namespace orv::test
{
namespace
{
class GlobalControls : public Panels
{
protected:
    template <typename Chooser>
    juce::String shown()
    {
        return panel<Chooser>().getItemName (panel<Chooser>().getSelectedItem());
    }

    template <typename Chooser>
    void choose (const juce::String& name)
    {
        click (panel<Chooser>(), juce::Point (60, 12));
        chooseMenuItem (name);
        // The choice reaches other controls with a delay, so callers can read them only after
        // this.
        settle();
    }

    static juce::var arrayOfSetup (int id)
    {
        MicrophoneSetupState state;
        // The position is the same for each id, and it is set before the capsules are created. Two
        // arrays made here therefore differ only by their setup.
        state.position = { 1.23f, -2.0f, 3.0f };
        MicrophoneSetup::getSetupWithId (id).createCapsules (state);
        return state.toVar();
    }

    void selectGroup (int id) { (*editor)->getGroupManager().setSelectedGroup (id); }
    std::vector<MixerChannelComponent*> strips() { return findAll<MixerChannelComponent> (**editor); }
    MicrophoneSetupState array()
    {
        // Read from the store, not from the screen, so it shows what the panel really wrote.
        return MicrophoneSetupState::fromVar (group.getValue (parameters::microphoneSetup));
    }

    std::vector<MicrophoneMixerChannelParameters> channels()
    {
        return MicrophoneMixerParameters::fromVar (group.getValue (parameters::microphoneMixer)).channels;
    }
};
} // namespace

TEST_F (GlobalControls, RoomIsChosenByArrowsMenuOrList)
{
    const auto expectRoom = [this] (const char* name)
    {
        EXPECT_EQ (group.getInt (parameters::roomId), idOfRoom (name));
        EXPECT_EQ (shown<RoomChooser>(), name);
    };

    click (button<RoomChooser> ("Previous"));
    expectRoom ("Free Field");
    click (button<RoomChooser> ("Next"));
    expectRoom ("Concert Hall A");
    choose<RoomChooser> ("Cathedral");
    expectRoom ("Cathedral");

    auto& list = find<juce::ListBox> (panel<RoomChooser>());
    // Cathedral stands in row 8, and a click on the row below it must choose Free Field.
    EXPECT_EQ (list.getSelectedRow(), 8);
    click (list, list.getRowPosition (9, true).getCentre());
    expectRoom ("Free Field");
}

TEST_F (GlobalControls, TallerEditorsShowMoreOfEachGalleryAndResizingChoosesNothing)
{
    choose<RoomChooser> ("Opera");
    // Created after the room is chosen, so it counts only what resizing causes.
    const WriteCounter writes (group);

    // The galleries grow in steps: 700 and 750 give the same heights, the rooms gain space at 800,
    // and the microphones follow only at 1000. A list box appears once the room gallery is taller
    // than 68.
    for (const auto& [editorHeight, roomHeight, microphoneHeight] :
         { std::tuple (700, 68, 30), { 750, 68, 30 }, { 800, 168, 30 }, { 1000, 330, 68 } })
    {
        (*editor)->setSize (1350, editorHeight);
        EXPECT_EQ (panel<RoomChooser>().getHeight(), roomHeight);
        EXPECT_EQ (panel<MicrophoneChooser>().getHeight(), microphoneHeight);
        EXPECT_EQ (findAll<juce::ListBox> (panel<RoomChooser>()).size(), roomHeight > 68 ? 1u : 0u);
        EXPECT_EQ (shown<RoomChooser>(), "Opera");
    }

    EXPECT_EQ (writes.count, 0);
}

TEST_F (GlobalControls, SeatingPlanOutlastsARoomThatDoesNotAllowIt)
{
    choose<SeatingPlanChooser> ("Orchestra + Choir");
    // Church does not offer the chosen plan, so the panel shows "None". The choice itself must
    // stay stored, or it could not return with Concert Hall A.
    choose<RoomChooser> ("Church");
    EXPECT_EQ (shown<SeatingPlanChooser>(), "None");
    EXPECT_EQ (panel<SeatingPlanChooser>().getNumItems(), 6);
    choose<RoomChooser> ("Concert Hall A");
    EXPECT_EQ (shown<SeatingPlanChooser>(), "Orchestra + Choir");

    // The last of seven is also the last of four.
    choose<SeatingPlanChooser> ("Big Band");
    choose<RoomChooser> ("Chamber");
    EXPECT_EQ (shown<SeatingPlanChooser>(), "Big Band");
    click (button<SeatingPlanChooser> ("Previous"));
    // The stored value is the plan's id, which does not depend on how many plans the room offers.
    EXPECT_EQ (group.getInt (parameters::seatingPlan), int (SeatingPlanId::smallOrchestra));
}

TEST_F (GlobalControls, OpenMenuSurvivesAChangeOfItsItemsAndTheEditorClosing)
{
    click (panel<SeatingPlanChooser>());
    // The new room offers other plans than the open menu was built for. The click on a name must
    // still give that plan, not whatever stands at its position in the new list.
    group.setValue (parameters::roomId, idOfRoom ("Studio"));
    tick();
    chooseMenuItem ("Chamber Orchestra");
    EXPECT_EQ (group.getInt (parameters::seatingPlan), int (SeatingPlanId::smallOrchestra));

    click (panel<SeatingPlanChooser>());
    // The menu is still open when its chooser is destroyed. No modal component may be left over.
    editor.reset();
    tick();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}

TEST_F (GlobalControls, MicrophoneChooserStepsThroughFourteenSetupsAndLeavesTheArrayInPlace)
{
    // Setup 5 is EBS, the last name in the list below. The first step wraps round to NOS, and the
    // fourteenth arrives at EBS again.
    group.setValue (parameters::microphoneSetup, arrayOfSetup (5));
    juce::StringArray names;

    for (int i = 0; i < 14; ++i)
    {
        click (button<MicrophoneChooser> ("Next"));
        tick();
        // The expected array is built from the new id at the old position, so this also checks
        // that the capsules were renewed for the new setup.
        EXPECT_EQ (array(), MicrophoneSetupState::fromVar (arrayOfSetup (array().setupId)));
        names.add (MicrophoneSetup::getSetupWithId (array().setupId).getName());
    }

    EXPECT_EQ (names.joinIntoString (","),
               "NOS,ORTF,AB 30,AB 60,AB 90,AB 120,AB 200,XY60,XY90,XY120,Blumlein,Decca Tree,GHS,EBS");
}

TEST_F (GlobalControls, SetupThatIsNotOnOfferFallsBackToEbs)
{
    choose<MicrophoneChooser> ("ORTF");
    // Setup 7 exists, as its capsules can be created, but the chooser does not offer it.
    group.setValue (parameters::microphoneSetup, arrayOfSetup (7));
    tick();
    EXPECT_EQ (shown<MicrophoneChooser>(), "EBS");
    EXPECT_EQ (array().setupId, 5);
}

TEST_F (GlobalControls, ValueOfAnotherTypeLeavesTheArrayThatIsHeard)
{
    choose<MicrophoneChooser> ("ORTF");
    type (slider<MicrophoneSetupComponent> ("X"), "4");
    tick();

    // The foreign value arrives first under the open editor and then while none is open, where the
    // next editor has to find the array that was last heard.
    for (const auto reopened : { false, true })
    {
        if (reopened)
            editor.reset();

        // A sound source's value, stored where a microphone setup belongs.
        group.setValue (parameters::microphoneSetup, SoundSourceSetup::fromVar ({}).toVar());
        tick();

        if (reopened)
            editor.emplace (track);

        EXPECT_EQ (shown<MicrophoneChooser>(), "ORTF") << reopened;
        EXPECT_EQ (textOf (slider<MicrophoneSetupComponent> ("X")), "4.0m") << reopened;
    }

    type (slider<MicrophoneSetupComponent> ("Y"), "1");
    tick();
    // Setup 9 is ORTF. Typing one field replaces the foreign value by a complete array, made of
    // the typed 4 and 1 and the height of 2.5 that was there before.
    EXPECT_EQ (array().setupId, 9);
    EXPECT_EQ (array().position, (Vector3d { 4, 1, 2.5f }));

    group.setValue (parameters::microphoneSetup, SoundSourceSetup::fromVar ({}).toVar());
    choose<MicrophoneChooser> ("XY90");
    EXPECT_EQ (array().position, (Vector3d { 4, 1, 2.5f })) << "a new array stands where the old one is heard";
}

TEST_F (GlobalControls, PositionFieldsKeepEveryCapsuleOnTheStage)
{
    choose<MicrophoneChooser> ("AB 200");
    choose<RoomChooser> ("Church");
    type (slider<MicrophoneSetupComponent> ("X"), "-50");
    // The two capsules stand apart, so the limit has to suit the outermost one and not just the
    // centre. The typed -50 ends at -6.0.
    EXPECT_EQ (textOf (slider<MicrophoneSetupComponent> ("X")), "-6.0m");

    type (slider<MicrophoneSetupComponent> ("Y"), "0");
    type (slider<MicrophoneSetupComponent> ("HEIGHT"), "4");
    type (slider<MicrophoneSetupComponent> ("ANGLE"), "90");
    // The third coordinate is the height. The comparison leaves room for rounding, as the position
    // is held in floats.
    EXPECT_LT ((array().position - Vector3d { -6, 0, 4 }).getLength(), 1e-5f);
    // An angle of 90 degrees points along the x axis.
    EXPECT_FLOAT_EQ (array().direction.x, 1.0f);
}

TEST_F (GlobalControls, TypingOneFieldLeavesTheRestOfTheArrayWhereTheStagePutIt)
{
    // A drag on the stage puts the array between the steps in which the fields count.
    auto placed = array();
    placed.setPositionClamped ({ -1.234f, -2.345f, 2.55f },
                               RoomRegistry::getRoomWithId (group.getInt (parameters::roomId)).getStageDimensions());
    // The position fields show one decimal, so -1.234 appears as -1.2. An edit that read the other
    // fields back from the screen would move the array.
    placed.setAngleDegrees (-12.3);

    typeEachPositionField<MicrophoneSetupComponent> (group, parameters::microphoneSetup, placed,
                                                     [&] { return array(); });
}

TEST_F (GlobalControls, MixerStripsWriteTheirOwnChannel)
{
    choose<MicrophoneChooser> ("Decca Tree");
    ASSERT_EQ (strips().size(), 3u);
    auto expected = channels();
    EXPECT_EQ (textOf (find<juce::Slider> (*strips()[1], "GAIN")), "-6.0db");

    // A change from elsewhere, which the strips have not shown yet.
    expected[1].levelDb = -4.25f;
    // No tick follows, so the second strip still shows -6.0. The edits below must start from the
    // stored channels, or they would undo this -4.25.
    group.setValue (parameters::microphoneMixer, MicrophoneMixerParameters { expected }.toVar());

    // A negative distance drags downwards, here far enough to reach a pan of 0.
    dragUp (find<juce::Slider> (*strips()[2], "PAN"), -300);
    click (find<juce::Button> (*strips()[2], "S"));
    type (find<juce::Slider> (*strips()[0], "GAIN"), "-12");
    click (find<juce::Button> (*strips()[0], "M"));

    expected[2].pan = 0.0f;
    expected[2].solo = true;
    expected[0].levelDb = -12.0f;
    expected[0].mute = true;
    EXPECT_EQ (channels(), expected);
}

TEST_F (GlobalControls, MixerKeepsItsLevelsUntilTheNumberOfCapsulesChanges)
{
    ASSERT_EQ (strips().size(), 2u);
    type (find<juce::Slider> (*strips()[0], "GAIN"), "-12");
    // Still two capsules, so the levels stay.
    choose<MicrophoneChooser> ("XY90");
    EXPECT_EQ (channels().at (0).levelDb, -12.0f);

    choose<MicrophoneChooser> ("Decca Tree");
    EXPECT_EQ (channels().at (0).levelDb, 0.0f);
    choose<MicrophoneChooser> ("NOS");
    // The second of the Decca Tree's three channels stood at -6, so 0 shows that going back to two
    // capsules starts with new levels as well.
    EXPECT_EQ (channels().at (1).levelDb, 0.0f);
    EXPECT_EQ (strips().size(), 2u);
}

TEST_F (GlobalControls, KnobsWriteToTheSelectedGroupAndDryWetReadsAsARatio)
{
    selectGroup (3);
    auto& selected = track.groupStore (3);
    // Counts writes to a group that is not selected; it has to stay at 0 throughout.
    const WriteCounter writesToOwnGroup (group);

    type (slider<RoomSetupComponent> ("GAIN"), "-4.5db");
    EXPECT_NEAR (selected.getDouble (parameters::globalOutputGain), -4.5, 1e-9);

    auto& dryWet = slider<RoomSetupComponent> ("DRY/WET");
    EXPECT_EQ (textOf (dryWet), "100/100");

    // Positive values lower the dry part and negative ones the wet part, while the other stays at
    // 100. So 75 reads as 25/100, and -75 as 100/25.
    for (const auto& [text, value] :
         { std::pair ("0/100", 100), { "100/0", -100 }, { "25/100", 75 }, { "100/25", -75 } })
    {
        type (dryWet, text);
        EXPECT_EQ (selected.getDouble (parameters::globalDryWet), value);
        EXPECT_EQ (textOf (dryWet), text);
    }

    // None of these is a ratio the knob can take, so the last valid text has to come back. The
    // long number is 2 to the power of 32 plus 50, which would pass for 50 if it were cut to 32
    // bits.
    for (const auto* noRatio : { "100/150", "150/100", "40", "-5/100", "100/-5", "4294967346/100" })
    {
        type (dryWet, noRatio);
        EXPECT_EQ (textOf (dryWet), "100/25") << noRatio;
    }

    EXPECT_EQ (writesToOwnGroup.count, 0);
}

TEST_F (GlobalControls, ShowingGroupsWritesNothingEvenWhereTheirValuesAreDamaged)
{
    auto& sound = track.groupStore (2);
    sound.setValue (parameters::roomId, idOfRoom ("Opera"));
    sound.setValue (parameters::seatingPlan, int (SeatingPlanId::bigBand));
    sound.setValue (parameters::microphoneSetup, arrayOfSetup (1));
    sound.setValue (parameters::globalOutputGain, -3.33);
    sound.setValue (parameters::globalDryWet, 30.0);

    auto& damaged = track.groupStore (3);

    // Far outside the range of a usable value, for each parameter of the group.
    for (const auto& parameter : parameters::ofGroup)
        damaged.setValue (parameter, 1e300);

    // Lets the interface finish with the values above, so the counters start at rest.
    settle();
    const WriteCounter writes[] { WriteCounter (store), WriteCounter (group), WriteCounter (sound),
                                  WriteCounter (damaged) };

    const auto describeGroup = [this] (int id)
    {
        selectGroup (id);
        settle();
        // Painting the panel is part of showing a group, so it must not write either.
        takePicture (panel<OrvGlobalControlsComponent>());

        return juce::StringArray { shown<RoomChooser>(),
                                   shown<SeatingPlanChooser>(),
                                   textOf (slider<RoomSetupComponent> ("GAIN")),
                                   textOf (slider<RoomSetupComponent> ("DRY/WET")),
                                   shown<MicrophoneChooser>(),
                                   textOf (slider<MicrophoneSetupComponent> ("X")),
                                   juce::String (strips().size()) }
            .joinIntoString (", ");
    };

    // A new editor replaces the old one after counting began, so opening and closing are covered
    // too.
    editor.emplace (track);
    // The display rounds -3.33 to -3.3 and 1.23 to 1.2, but the stored values must not be rounded
    // along with it.
    EXPECT_EQ (describeGroup (2), "Opera, Big Band, -3.3db, 70/100, Decca Tree, 1.2m, 3");
    // The damaged numbers are shown as the nearest limit, 12.0db and 0/100, and the damaged
    // choices as defaults, without being repaired in the store.
    EXPECT_EQ (describeGroup (3), "Concert Hall A, None, 12.0db, 0/100, EBS, 0.0m, 2");
    EXPECT_EQ (describeGroup (1), "Concert Hall A, None, 0.0db, 100/100, EBS, 0.0m, 2");

    for (const auto& counter : writes)
        EXPECT_EQ (counter.count, 0);
}
} // namespace orv::test
