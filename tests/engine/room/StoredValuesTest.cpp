/*
 * Checks that setups stored as binary values keep their exact bytes, and that damaged ones still
 * give something that can be rendered. Hex strings fix the layout of each type, patched overwrites
 * a few bytes in a copy, and expectLayout and expectDefaults compare what fromVar makes of a value
 * with what it makes of an empty one. A random test then sends damaged values through the room
 * renderer. The remaining tests work on the values once they are read: turning, clamping, routing
 * and solo.
 */
#include "VectorMatchers.h"

#include "engine/room/AirAbsorptionSetting.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRenderer.h"
#include "engine/room/RoomSimulatorSetup.h"

namespace orv::test
{
namespace
{
using testing::ElementsAre;

// The spaces that part the fields are for the reader: loadFromHexString skips whatever is not a
// hex digit.
juce::var fromHex (const juce::String& hex)
{
    juce::MemoryBlock block;
    block.loadFromHexString (hex);
    return block;
}

// The value must hold binary data. The type of the number sets how many bytes are overwritten: an
// int or float four, a double eight, a char one. They are written as the machine holds them, so
// they fit the constants below on a little-endian machine.
template <typename Number>
juce::var patched (const juce::var& value, int offset, Number number)
{
    auto block = *value.getBinaryData();
    block.copyFrom (&number, offset, sizeof (number));
    return block;
}

// Tag, flag, at (2, 4, 1) facing +x, two sources of position, direction and directivity.
const auto sourceBytes = fromHex ("96f2a41b 01 00000040 00008040 0000803f 0000803f 00000000 00000000 02000000"
                                  "000080bf 00000000 00000000 00000000 0000803f 00000000 0000003f"
                                  "0000803f 00000000 00000000 00000000 0000803f 00000000 0000803e");

// Tag, setup 14, at (1, -2, 4) facing +x, one capsule of position, direction, pattern and channel.
const auto microphoneBytes = fromHex ("7241694d 0e000000 0000803f 000000c0 00008040 0000803f 00000000 00000000 01000000"
                                      "000080bf 00000000 00000000 00000000 0000803f 00000000 0000003f 03000000");

// Mode, capsules (1, 0) and (0.5, 0.25), one source (0, 2).
const auto routingBytes = fromHex ("02000000 02000000 0000803f 00000000 0000003f 0000803e 01000000 00000000 00000040");

// Three flags, then a double without padding before it, which puts 1.0 at offset 3.
const auto simulatorBytes = fromHex ("00 01 00 000000000000f03f");
const auto airBytes = fromHex ("00000000000049c0 01");
// Level -6, pan 0.25, solo on, mute off. The mixer test at the end depends on solo being on here.
const auto channelBytes = fromHex ("0000c0c0 0000803e 01 00");

// Reading and writing are both compared, so a change of layout that is made on both sides still
// fails against the fixed bytes.
template <typename Value>
void expectLayout (const juce::var& bytes, const Value& expected)
{
    EXPECT_EQ (Value::fromVar (bytes), expected);
    EXPECT_EQ (expected.toVar(), bytes);

    // The block is cut before it is read, so the full length is left out and the empty block is
    // the last case. For the 89 bytes of a source setup this tries 88 down to 0.
    for (auto block = *bytes.getBinaryData(); ! block.isEmpty();)
    {
        block.setSize (block.getSize() - 1);
        EXPECT_EQ (Value::fromVar (block), Value::fromVar ({})) << block.getSize() << " bytes";
    }

    EXPECT_EQ (Value::fromVar ("text"), Value::fromVar ({}));
}

// The yardstick is what an empty value reads as, so a change of the defaults needs no change here.
template <typename Value>
void expectDefaults (std::initializer_list<juce::var> damagedValues)
{
    for (int index = 0; const auto& value : damagedValues)
        EXPECT_EQ (Value::fromVar (value), Value::fromVar ({})) << "case " << index++;
}
} // namespace

TEST (StoredValues, KeepTheirByteLayoutsAndRefuseAShortenedOne)
{
    constexpr Vector3d ahead { 0, 1, 0 };

    expectLayout (sourceBytes, SoundSourceSetup { { { { -1, 0, 0 }, ahead, 0.5f }, { { 1, 0, 0 }, ahead, 0.25f } },
                                                  { 2, 4, 1 },
                                                  { 1, 0, 0 },
                                                  true });
    expectLayout (microphoneBytes,
                  MicrophoneSetupState { { { { -1, 0, 0 }, ahead, 0.5f, 3 } }, 14, { 1, -2, 4 }, { 1, 0, 0 } });
    // The matrix is worked out from the gains, not stored. Capsule 0 has (1, 0) and the source (0,
    // 2), which multiply to (0, 0) and give no entry. Capsule 1 gives (0.5 * 0, 0.25 * 2) = (0,
    // 0.5), the one entry for source 0 and capsule 1.
    expectLayout (routingBytes,
                  RoomSimulatorRouting { { { 1, 0 }, { 0.5f, 0.25f } }, { { 0, 2 } }, { { 0, 1, 0, 0.5f } } });
    expectLayout (simulatorBytes, RoomSimulatorSetup { false, true, false, 1.0 });
    expectLayout (airBytes, AirAbsorptionSetting { -50.0, true });
    expectLayout (channelBytes, MicrophoneMixerChannelParameters { -6, 0.25f, true, false });
}

TEST (StoredValues, ReadAsTheirDefaultsWhenDamaged)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();

    // Offset 0 is the tag, 5 to 13 the position, 17 to 25 the direction, 29 the number of sources,
    // and the first source starts at 33. The directions tried are the zero vector, (1, 1, 0),
    // which is too long, and (0, 0, 1), which points straight up. A count of 3 is refused because
    // only two sources follow it.
    expectDefaults<SoundSourceSetup> (
        { patched (sourceBytes, 0, 1), patched (sourceBytes, 5, nan), patched (sourceBytes, 9, 1e9f),
          patched (sourceBytes, 17, 0.0f), patched (sourceBytes, 21, 1.0f),
          patched (patched (sourceBytes, 17, 0.0f), 25, 1.0f), patched (sourceBytes, 29, 0),
          patched (sourceBytes, 29, -1), patched (sourceBytes, 29, 3), patched (sourceBytes, 29, INT_MAX),
          patched (sourceBytes, 33, 500.0f), patched (sourceBytes, 49, 0.0f), patched (sourceBytes, 57, 7.0f) });
    // The setup is at 4, the count at 32, and the capsule has its direction from 48, its pattern
    // at 60 and its channel at 64. Channel 3 is read in the layout test, while 0 and 4 are refused
    // here.
    expectDefaults<MicrophoneSetupState> ({ patched (microphoneBytes, 4, 0), patched (microphoneBytes, 4, 17),
                                            patched (microphoneBytes, 32, 0), patched (microphoneBytes, 32, INT_MAX),
                                            patched (microphoneBytes, 52, 0.0f), patched (microphoneBytes, 60, -2.0f),
                                            patched (microphoneBytes, 64, 0), patched (microphoneBytes, 64, 4),
                                            patched (microphoneBytes, 64, 1'000'000'000) });
    expectDefaults<RoomSimulatorRouting> (
        { patched (routingBytes, 4, INT_MIN), patched (routingBytes, 8, nan), patched (routingBytes, 32, 10.0f) });
    expectDefaults<RoomSimulatorSetup> ({ patched (simulatorBytes, 3, double (nan)) });
    expectDefaults<AirAbsorptionSetting> ({ patched (airBytes, 0, double (nan)), patched (airBytes, 0, -1e4) });
    expectDefaults<MicrophoneMixerChannelParameters> (
        { patched (channelBytes, 0, 300.0f), patched (channelBytes, 4, -1.0f) });

    // Here the list itself is at fault: every channel in it is valid, but a thousand are too many.
    // The second case is a single channel that is not in an array.
    juce::Array<juce::var> tooManyChannels;
    tooManyChannels.insertMultiple (0, channelBytes, 1000);
    expectDefaults<MicrophoneMixerParameters> ({ tooManyChannels, channelBytes });
}

TEST (StoredValues, LiftTheTrebleNoFurtherThanTheEditorCan)
{
    // An amount of -200 at a distance of 6 stops at an effective distance of -40.
    EXPECT_EQ (AirAbsorptionSetting::fromVar (patched (airBytes, 0, -200.0)).getEffectiveDistance (6.0), -40.0);
}

TEST (StoredValues, ValueOfAnotherTypeLeavesTheMicrophonesAsTheyAre)
{
    // The tag decides. Bytes that carry another type's tag leave the current setup alone, while an
    // empty value, or one with the right tag and a damaged count, falls back to setup 5 even
    // though a current setup is passed in.
    const auto current = MicrophoneSetupState::fromVar (microphoneBytes);
    EXPECT_EQ (MicrophoneSetupState::fromVar (sourceBytes, current), current);
    EXPECT_EQ (MicrophoneSetupState::fromVar ({}, current).setupId, 5);
    EXPECT_EQ (MicrophoneSetupState::fromVar (patched (microphoneBytes, 32, -1), current).setupId, 5);
}

TEST (StoredValues, RenderToFiniteGainsWhateverByteIsDamaged)
{
    // The fixed seed makes a failing round come back in the next run.
    juce::Random random (1);
    RoomRenderState state;

    // Replaces one byte at a random offset. The char keeps patched from touching the bytes next to
    // it.
    const auto damage = [&] (const juce::var& value)
    { return patched (value, random.nextInt (int (value.getBinaryData()->getSize())), char (random.nextInt (256))); };

    for (const auto* room : RoomRegistry::getAllRooms())
    {
        state.renderRoom (*room);

        for (int round = 0; round < 300; ++round)
        {
            state.renderMicrophones (MicrophoneSetupState::fromVar (damage (microphoneBytes)));
            const auto& capsules = state.getMicrophoneSetup().capsules;
            const auto sources = SoundSourceSetup::fromVar (damage (sourceBytes));
            auto routing = RoomSimulatorRouting::fromVar (damage (routingBytes));

            // Each value is damaged by itself, so a routing may be readable and still not fit the
            // capsules and sources that were read beside it.
            if (! routing.isCompatible (capsules, sources.sources))
                routing.resetToDefaults (capsules, sources.sources);

            for (const auto& entry : RoomRenderer::renderReflectionPaths (state, sources, routing, 2))
            {
                // The limit lies just above 4 / 0.1 = 40, the gain that the simulator test expects
                // of a source right on a capsule.
                ASSERT_LT (std::abs (entry.getGain (entry.getDirectPath())), 41.0f);

                for (const auto& tap : room->renderSpecification (entry))
                    ASSERT_TRUE (std::isfinite (tap.gain) && std::isfinite (tap.delayMs));
            }
        }
    }
}

TEST (SoundSourceSetup, TurnsAsAGroupAndKeepsEverySourceOnTheStage)
{
    constexpr StageDimensions stage { 10, 10, 5, 2 };
    SoundSourceSetup setup;
    setup.setStereo (0.25f, 4.0f);
    EXPECT_EQ (setup.getAngle(), 0.0);
    EXPECT_THAT (setup.getSourceInWorld (0, stage).position, isNear ({ 2, 3, 1.5f }));

    // All three coordinates are held. The pair is 4 wide, so its centre stops at x = 5 - 2 = 3 to
    // keep the outer source on the stage; y stops at -2 and z at 5.
    setup.setPosition ({ 9, -7, 6 }, stage);
    EXPECT_THAT (setup.position, isNear ({ 3, -2, 5 }));

    // The quarter turn lines the pair up along y, where source 0 would stand at -4. The pair moves
    // by 2 as a whole, so source 1 is found at y = 2, not 0. The direction (0, 0) has no angle and
    // must leave the turn as it is.
    setup.setAngleDegrees (90);
    setup.setDirection (0, 0);
    EXPECT_NEAR (setup.getAngle(), 0.25, 1e-7);
    EXPECT_THAT (setup.getSourceInWorld (0, stage).direction, isNear ({ -1, 0, 0 }));
    EXPECT_THAT (setup.getSourceInWorld (1, stage).position, isNear ({ 3, 2, 5 }));

    setup.setDirection (0, 3);
    EXPECT_EQ (setup.getAngle(), 0.5);
}

TEST (MicrophoneSetupState, TurnsAsAnArrayAndKeepsEveryCapsuleOnTheStage)
{
    MicrophoneSetupState state;
    MicrophoneSetup::getSetupWithId (1).createCapsules (state);
    state.setAngleDegrees (90);
    state.setPosition ({ 5, 0, 2 });
    EXPECT_THAT (state.getCapsuleInWorld (0).position, isNear ({ 5, 1, 2 }));
    // getCapsuleInWorld reports x = 5 as set. Only the clamped variant, which is given the stage,
    // brings it back to 3.8.
    EXPECT_THAT (state.getClampedCapsuleInWorld (0, { 10, 10, 5, 2 }).position, isNear ({ 3.8f, 1, 2 }));

    // Angles are in whole turns from +y, positive towards +x, and the length of the direction does
    // not matter.
    state.setDirection2d (-2, 0);
    EXPECT_EQ (state.getAngle(), -0.25);
    state.setDirection2d (0, -1);
    EXPECT_EQ (state.getAngle(), 0.5);
}

TEST (RoomSimulatorRouting, KeepsTheSidesOfAPairApartAndSharesTheCentre)
{
    using Entry = RoutingMatrixEntry;
    MicrophoneSetupState decca;
    MicrophoneSetup::getSetupWithId (1).createCapsules (decca);
    auto setup = SoundSourceSetup::fromVar ({});

    RoomSimulatorRouting routing;
    routing.resetToDefaults (decca.capsules, setup.sources);
    // An entry is source, capsule and two gains. The single source reaches both sides, and the
    // centre capsule feeds each at 0.5.
    EXPECT_THAT (routing.matrix, ElementsAre (Entry { 0, 0, 1, 0 }, Entry { 0, 1, 0.5f, 0.5f }, Entry { 0, 2, 0, 1 }));

    setup.setStereo (0, 1);
    // The second source makes the old routing unfit. Once reset, each source keeps to its own side
    // and to the centre capsule, and pairs with no gain get no entry.
    EXPECT_FALSE (routing.isCompatible (decca.capsules, setup.sources));
    routing.resetToDefaults (decca.capsules, setup.sources);
    EXPECT_THAT (routing.matrix, ElementsAre (Entry { 0, 0, 1, 0 }, Entry { 0, 1, 0.5f, 0 }, Entry { 1, 1, 0, 0.5f },
                                              Entry { 1, 2, 0, 1 }));
}

TEST (MicrophoneMixerParameters, SoloSilencesChannelsAddedLater)
{
    // The empty second element reads as a default channel. Channel 3 is asked for below although
    // the list ends at 2, and it must obey the solo too.
    auto mixer = MicrophoneMixerParameters::fromVar (juce::Array<juce::var> { channelBytes, juce::var() });
    EXPECT_EQ (MicrophoneMixerParameters::fromVar (mixer.toVar()), mixer);
    mixer.channels.resize (3);

    const auto audible = [&] {
        return std::array { mixer.isAudible (0), mixer.isAudible (1), mixer.isAudible (2), mixer.isAudible (3) };
    };
    EXPECT_THAT (audible(), ElementsAre (true, false, false, false));

    // Mute beats solo, and the muted channel's solo still silences the others.
    mixer.channels[0].mute = true;
    EXPECT_THAT (audible(), ElementsAre (false, false, false, false));

    mixer.channels[0].solo = false;
    EXPECT_THAT (audible(), ElementsAre (false, true, true, true));
}
} // namespace orv::test
