/*
 * Works the panels of an open editor the way a user does, by typing, dragging, clicking and
 * turning the wheel, then checks the parameter stores, the host's view of them and the texts on
 * the controls. An action on a control reaches the store at once, but a change in the store
 * reaches the controls after a delay, so tests call tick() or settle() before they read what
 * follows from it. Where a test skips that wait, it acts on a control that still shows the old
 * value. HostLog and WriteCounter catch what the editor sends out, wanted or not.
 */
#include "PanelsFixture.h"
#include "support/Signals.h"
#include "ui/panels/InputOffsetComponent.h"
#include "ui/panels/LevelPanels.h"
#include "ui/panels/SoundSourceSetupComponent.h"

namespace orv::test
{
namespace
{
/** What a host hears of one parameter: "(" and ")" for the ends of a gesture, "v" for a value. */
class HostLog final : private juce::AudioProcessorParameter::Listener
{
public:
    // The position of the descriptor in parameters::ofHost serves as the index into the
    // processor's parameters, so both lists must have the same order and the descriptor must be
    // one of ofHost.
    HostLog (Track& track, const ParameterDescriptor& descriptor)
        : parameter (*track.processor().getParameters()[int (
            std::ranges::find (parameters::ofHost, descriptor.getId(), &ParameterDescriptor::getId)
            - parameters::ofHost.begin())])
    {
        parameter.addListener (this);
    }

    // The parameter belongs to the track's processor, so a log must be destroyed before its track.
    ~HostLog() override { parameter.removeListener (this); }

    // Public so that a test can also set the value from the host's side.
    juce::AudioProcessorParameter& parameter;
    std::string events;

private:
    void parameterValueChanged (int, float) override { events += 'v'; }
    void parameterGestureChanged (int, bool isStarting) override { events += isStarting ? '(' : ')'; }
};

class InstancePanels : public Panels
{
protected:
    using Speaker = SoundSourceSetupComponent;

    // Looks the sliders up afresh on each call. The pointers dangle once the editor is replaced,
    // so call this again after editor.emplace(). "LEVEL" occurs in three panels, and the panel
    // type tells them apart.
    std::vector<std::pair<juce::Slider*, ParameterDescriptor>> hostFaders()
    {
        return { { &slider<InputOffsetComponent> ("GAIN"), parameters::gainOffset },
                 { &slider<InputOffsetComponent> ("DELAY"), parameters::delayOffset },
                 { &slider<DirectSignalControls> ("LEVEL"), parameters::directSignalLevel },
                 { &slider<EarlyReflectionControls> ("LEVEL"), parameters::earlyReflectionsLevel },
                 { &slider<OutputControls> ("LEVEL"), parameters::outputGain } };
    }

    SoundSourceSetup sources() { return SoundSourceSetup::fromVar (store.getValue (parameters::soundSourceSetup)); }
    AirAbsorptionSetting air() { return AirAbsorptionSetting::fromVar (store.getValue (parameters::airAbsorption)); }
};
} // namespace

TEST_F (InstancePanels, ValuesHaveADecimalPointInAnyLocale)
{
    // The locale takes ownership of the facet, so the bare new below needs no delete.
    struct Comma final : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };

    const auto usual = std::locale::global (std::locale (std::locale(), new Comma));
    // Opens the editor again so that its controls are built, and their first texts made, under the
    // comma locale.
    editor.emplace (track);
    type (slider<Speaker> ("X"), "-2.5");

    EXPECT_EQ (textOf (slider<Speaker> ("X")), "-2.5m");

    for (auto* control : findAll<juce::Slider> (**editor))
        EXPECT_FALSE (control->getTextFromValue (control->getValue()).containsChar (',')) << control->getName();

    // The global locale belongs to the whole process and would leak into later tests. The checks
    // above are EXPECT and not ASSERT, so this line is reached even when they fail.
    std::locale::global (usual);
}

TEST_F (InstancePanels, FadersLetTheHostRecordEachMoveAsOneGesture)
{
    for (const auto& [fader, parameter] : hostFaders())
    {
        SCOPED_TRACE (parameter.getName());
        HostLog host (track, parameter);
        // The value box takes up part of the slider's height, so the middle is that of the
        // remaining area, where the fader itself can be grabbed.
        const juce::Point middle { fader->getWidth() / 2, (fader->getHeight() - valueBoxHeight) / 2 };

        // Left and down by 500 pixels goes far past the end of the travel, so the value must stop
        // at the minimum. The log must show one start, at least one value and one end, however
        // many moves the drag is made of.
        drag (*fader, middle, middle.translated (-500, 500));
        EXPECT_THAT (host.events, testing::MatchesRegex (R"(\(v+\))"));
        EXPECT_EQ (store.getDouble (parameter), parameter.getMinimum());

        // Text with its unit is accepted, and -3.52 is rounded to the fader's step of 0.1, which
        // gives -3.5.
        type (*fader, juce::String ("-3.52") + parameter.getLabel());
        EXPECT_NEAR (store.getDouble (parameter), -3.5, 1e-4);

        // The wheel must leave a fader alone, so the value typed before is still there.
        turnWheel (*fader, 1.0f, middle);
        EXPECT_NEAR (store.getDouble (parameter), -3.5, 1e-4);

        doubleClick (*fader, middle.translated (-10, 10));
        tick();
        EXPECT_NEAR (store.getDouble (parameter), 0.0, 1e-4);
        EXPECT_EQ (textOf (*fader), juce::String ("0.0") + parameter.getLabel());
    }
}

TEST_F (InstancePanels, FadersFollowAutomationAndOpenWithoutAnEcho)
{
    // The index runs over parameters::ofHost but picks from hostFaders(), which therefore needs an
    // entry for each host parameter.
    for (size_t i = 0; i < parameters::ofHost.size(); ++i)
    {
        const auto parameter = hostFaders()[i].second;
        SCOPED_TRACE (parameter.getName());
        HostLog host (track, parameter);
        const auto expectedText = juce::String ("-6.0") + parameter.getLabel();

        // A host sets a parameter this way, in the normalised range, and the call itself tells the
        // listeners nothing. Whatever the log holds at the end would thus be an echo from the
        // editor.
        host.parameter.setValue (host.parameter.getValueForText ("-6.03"));
        // Created after the host's change, so that it counts what the editor writes in response.
        // The fader shows -6.0 while the store holds -6.03, and writing the rounded value back
        // would spoil the automation.
        const WriteCounter writes (store);
        settle();
        EXPECT_EQ (textOf (*hostFaders()[i].first), expectedText);

        editor.emplace (track);
        EXPECT_EQ (textOf (*hostFaders()[i].first), expectedText);
        settle();

        EXPECT_EQ (host.events, "");
        EXPECT_EQ (writes.count, 0);
        EXPECT_NEAR (store.getDouble (parameter), -6.03, 1e-4);
    }
}

TEST_F (InstancePanels, GestureEndsWhenItsFaderGoesInMidDrag)
{
    Track other;
    tick();
    HostLog host (track, parameters::outputGain);

    // The button is still down when the selection moves to the other instance. The first track's
    // log must hold one start, one value and one end: a missing end would leave the host in an
    // open gesture, and a second would close nothing.
    pressMouse (slider<OutputControls> ("LEVEL"));
    (*editor)->getSelection().setSelectedInstance (&other.instance());
    releaseMouse();

    EXPECT_EQ (host.events, "(v)");
}

TEST_F (InstancePanels, DelayFaderGivesHalfItsTravelToFiveMillisecondsEitherWay)
{
    auto& delay = slider<InputOffsetComponent> ("DELAY");

    // The travel from 0.25 to 0.75 covers -5 to 5 ms, while the last quarter alone covers 5 to 15
    // ms, so a pixel there counts twice as much. Both directions are checked because they must be
    // inverses of each other.
    for (const auto& [proportion, milliseconds] :
         { std::pair (0.25, -5.0), { 0.5, 0.0 }, { 0.75, 5.0 }, { 1.0, 15.0 } })
    {
        EXPECT_NEAR (delay.proportionOfLengthToValue (proportion), milliseconds, 1e-9);
        EXPECT_NEAR (delay.valueToProportionOfLength (milliseconds), proportion, 1e-9);
    }
}

TEST_F (InstancePanels, SwitchesChangeTheirOwnFieldOfWhatIsStoredAtTheClick)
{
    const std::pair<juce::Button*, bool RoomSimulatorSetup::*> switches[] {
        { &button<DirectSignalControls> ("ON"), &RoomSimulatorSetup::directSignalOn },
        { &button<DirectSignalControls> ("POSITION"), &RoomSimulatorSetup::directSignalPositioned },
        { &button<EarlyReflectionControls> ("ON"), &RoomSimulatorSetup::earlyReflectionsOn }
    };

    for (const auto& [control, field] : switches)
    {
        // No switch owns the reserved field, so its 0.5 shows whether a click keeps the rest of
        // the setup. There is no tick between the write and the click, so the switch has to start
        // from the store and not from what it last showed.
        RoomSimulatorSetup expected { .reserved = 0.5 };
        store.setValue (parameters::roomSimulatorSetup, expected.toVar());
        click (*control);
        expected.*field = false;
        EXPECT_EQ (RoomSimulatorSetup::fromVar (store.getValue (parameters::roomSimulatorSetup)), expected);

        // An empty value reads as the defaults, in which these switches are on.
        store.setValue (parameters::roomSimulatorSetup, {});
        tick();
        EXPECT_TRUE (control->getToggleState());
    }

    // This button has a parameter of its own and is no field of the room simulator setup.
    click (button<EarlyReflectionControls> ("DIFFUSE"));
    EXPECT_TRUE (store.getBool (parameters::removeTransients));
}

TEST_F (InstancePanels, PrelistenNeedsTheInputOffsetToBeOn)
{
    auto& onOff = button<InputOffsetComponent> ("ON");
    auto& prelisten = button<InputOffsetComponent> ("PRELISTEN");

    click (prelisten);
    EXPECT_TRUE (store.getBool (parameters::inputOffsetPrelisten));

    // The order matters: the first click switches the offset off and takes the prelisten with it,
    // and the second then meets a bypassed offset, where it must change nothing.
    for (auto* clicked : { &onOff, &prelisten })
    {
        click (*clicked);
        EXPECT_TRUE (store.getBool (parameters::inputOffsetBypass));
        EXPECT_FALSE (store.getBool (parameters::inputOffsetPrelisten));
        EXPECT_FALSE (prelisten.getToggleState());
    }

    // The button has not caught up yet, and the pointer passing over it must not undo the change.
    store.setValue (parameters::inputOffsetBypass, false);
    moveMouse (onOff);
    tick();
    EXPECT_FALSE (store.getBool (parameters::inputOffsetBypass));
    EXPECT_TRUE (onOff.getToggleState());
}

TEST_F (InstancePanels, AutoDetectBlinksUntilTheMeasuredOffsetsArrive)
{
    auto& autoDetect = button<InputOffsetComponent> ("AUTO-DETECT");
    // The gain found below is 6.0 and not 5.0 or 7.0, so the offset in force at the click does not
    // enter into the result.
    type (slider<InputOffsetComponent> ("GAIN"), "-1");
    click (autoDetect);

    for (const auto isLit : { true, false, true, false })
    {
        EXPECT_EQ (autoDetect.getToggleState(), isLit);
        advance (400ms);
    }

    // The right channel is half as loud and 2 ms late.
    auto left = makeNoise (3 * sampleRate);
    // 2 ms at 48000 Hz are 96 samples.
    auto right = delayed (left, 2 * sampleRate / 1000);
    auto input = referTo (left, right, 0, int (left.size()));
    input.applyGain (1, 0, input.getNumSamples(), 0.5f);
    track.processInBlocks (input);

    // The result arrives at no fixed time, and the text needs a tick after that to follow the
    // store.
    ASSERT_TRUE (waitUntil (
        [&]
        {
            tick();
            return textOf (slider<InputOffsetComponent> ("DELAY")) == "2.0ms";
        }));

    // Half the amplitude is 20 * log10 (0.5) = -6.02 dB, which the offset makes up for with the
    // opposite sign.
    EXPECT_EQ (textOf (slider<InputOffsetComponent> ("GAIN")), "6.0db");

    // A button that still blinked would be lit at one of two checks 400 ms apart, so both must
    // find it dark.
    for (int i = 0; i < 2; ++i)
    {
        advance (400ms);
        EXPECT_FALSE (autoDetect.getToggleState());
    }
}

TEST_F (InstancePanels, MetersShowEachChannelsPeakAndFallWhenTheAudioStops)
{
    auto& left = find<LevelMeterComponent> (**editor, "LEFT");
    auto& right = find<LevelMeterComponent> (**editor, "RIGHT");
    store.setValue (parameters::bypass, true);
    settle();

    Signal tooLoud (sampleRate, 2.0f), half (sampleRate, 0.5f);
    auto input = referTo (tooLoud, half, 0, sampleRate);
    track.processInBlocks (input);

    advance (LevelListener::refreshInterval);
    EXPECT_EQ (left.getNumLitSegments(), 33);
    EXPECT_EQ (right.getNumLitSegments(), 25);

    // Pixel rows count downwards: row 43 lies in the lit part of the bar and is coloured, and row
    // 38, just above it, is unlit and grey.
    const auto lit = takePicture (right);
    EXPECT_GT (lit.getPixelAt (9, 43).getSaturation(), 0.9f);
    EXPECT_EQ (lit.getPixelAt (9, 38).getSaturation(), 0.0f);

    // One refresh without new audio is enough to empty both meters; they do not sink step by step.
    advance (LevelListener::refreshInterval);
    EXPECT_EQ (left.getNumLitSegments() + right.getNumLitSegments(), 0);
}

TEST_F (InstancePanels, SpeakerKnobsShapeTheSourcesAndTheAir)
{
    EXPECT_EQ (textOf (slider<Speaker> ("DIRECTIVITY")), "0.50");
    EXPECT_EQ (textOf (slider<Speaker> ("AIR ABSORPTION")), "Default");

    type (slider<Speaker> ("WIDTH"), "3m");
    // The knob opens at 0.50 and a long drag upwards leaves it there, so that is the top of its
    // range.
    dragUp (slider<Speaker> ("DIRECTIVITY"), 300);
    ASSERT_EQ (sources().getNumSources(), 2);
    // A width of 3 m puts the two sources 1.5 m to either side of the middle.
    EXPECT_EQ (sources().sources[1], (SoundSource { .position = { 1.5f, 0, 0 }, .directivity = 0.5f }));

    tick();
    EXPECT_EQ (textOf (slider<Speaker> ("WIDTH")), "3.00m");
    // Back at its default width the pair becomes a single source, which keeps the directivity of
    // the pair.
    doubleClick (slider<Speaker> ("WIDTH"));
    EXPECT_THAT (sources().sources, testing::ElementsAre (SoundSource { .position = {}, .directivity = 0.5f }));

    click (button<Speaker> ("AIR ABSORPTION ON"));
    type (slider<Speaker> ("AIR ABSORPTION"), "35");
    EXPECT_EQ (air(), (AirAbsorptionSetting { 35.0, true }));
    EXPECT_EQ (textOf (slider<Speaker> ("AIR ABSORPTION")), "+35%");
}

TEST_F (InstancePanels, PositionFieldsKeepBothSourcesOfAPairOnTheStage)
{
    type (slider<Speaker> ("WIDTH"), "4");
    // Half the width of 4 m lies on each side, so with the edge at 10 m the middle can go no
    // further than 10 - 2 = 8 m.
    type (slider<Speaker> ("X"), "12");
    type (slider<Speaker> ("Y"), "-2.5");
    type (slider<Speaker> ("HEIGHT"), "2");
    EXPECT_LT ((sources().position - Vector3d { 8, -2.5f, 2 }).getLength(), 1e-5f);
    EXPECT_EQ (textOf (slider<Speaker> ("X")), "8.0m");

    // A drag nudges the value from where it was.
    dragUp (slider<Speaker> ("HEIGHT"), 25);
    // 25 pixels are worth 1 m, counted from the typed 2 m.
    EXPECT_FLOAT_EQ (sources().position.z, 3.0f);
}

TEST_F (InstancePanels, TypingOneFieldLeavesTheRestWhereTheStagePutThem)
{
    // A drag on the stage puts a source between the steps in which the fields count.
    auto placed = sources();
    placed.setPosition ({ 1.234f, 2.345f, 1.55f },
                        RoomRegistry::getRoomWithId (group.getInt (parameters::roomId)).getStageDimensions());
    placed.setAngleDegrees (12.3);

    // While 2.0 is typed into X, for example, Y must stay at 2.345. Rounding it to a tenth, as a
    // field shows it, would give 2.3 and fail.
    typeEachPositionField<Speaker> (store, parameters::soundSourceSetup, placed, [&] { return sources(); });
}

TEST_F (InstancePanels, AngleGoesRoundTheCircle)
{
    auto& angle = slider<Speaker> ("ANGLE");

    // Angles are shown from above -180 up to 180 degrees, so 181 becomes 181 - 360 = -179, and
    // -180 appears as 180.
    for (const auto& [typed, degrees] : { std::pair ("45", 45), { "-180", 180 }, { "181", -179 }, { "270", -90 } })
    {
        type (angle, typed);
        tick();
        EXPECT_EQ (textOf (angle), juce::String (degrees) + "deg");
        // The stored angle counts in turns. The remainder lets values a whole turn apart pass as
        // equal.
        EXPECT_NEAR (std::remainder (sources().getAngle() * 360 - degrees, 360), 0, 1e-3);
    }

    // Drags cross the seam as well: down from -90 the field shows 180, and up from there -179.
    dragUp (angle, -300);
    EXPECT_EQ (textOf (angle), "180deg");
    dragUp (angle, 300);
    EXPECT_EQ (textOf (angle), "-179deg");
}

TEST_F (InstancePanels, PositionRangesFollowTheRoomOfTheInstancesOwnGroup)
{
    auto& x = slider<Speaker> ("X");
    type (x, "9.5");
    const auto placed = sources();

    // The room limits what the field shows, never what is stored: the source must stay at 9.5 m
    // throughout, so that a wider room can show it again.
    const auto expectShownAfter = [&] (ParameterStore& target, auto& parameter, int value, const char* text)
    {
        target.setValue (parameter, value);
        tick();
        EXPECT_EQ (textOf (x), text);
        EXPECT_EQ (sources(), placed);
    };

    // Each step builds on the one before. Group 2 still has a room wide enough for 9.5 m until it
    // gets the studio, and the id 99, which has no group, leaves the field at group 2's 8.0 m.
    expectShownAfter (group, parameters::roomId, idOfRoom ("Church"), "7.0m");
    expectShownAfter (store, parameters::groupId, 2, "9.5m");
    expectShownAfter (track.groupStore (2), parameters::roomId, idOfRoom ("Studio"), "8.0m");
    expectShownAfter (store, parameters::groupId, 99, "8.0m");
    expectShownAfter (store, parameters::groupId, 1, "7.0m");
}
} // namespace orv::test
