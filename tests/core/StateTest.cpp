/*
 * Checks the chunk that a host stores for a track: a magic number, the map of the instance and
 * then the map of its group. Chunks are either saved by one track and restored into another, or
 * put together by hand to pin down the format and its damaged forms. Since a group is shared by
 * the instances of the process, tests of the group map depend on which tracks are alive and on
 * what was restored before.
 */
#include "engine/room/SoundSourceSetup.h"
#include "support/Session.h"
#include "support/StoredBytes.h"

namespace orv::test
{
namespace
{
using State = Session;

TEST_F (State, ChunkSpeltOutByHandLoads)
{
    StoredBytes chunk;
    chunk.magic().int32 (5);
    // An unknown id must be passed over without losing the entries behind it, so it comes first.
    chunk.id ("Wha?").textValue ("from a later version");
    chunk.id ("PiNa").textValue ("Fl\xc3\xb6te");
    chunk.id ("PiOG").doubleValue (-6.5);
    chunk.id ("PiMu").boolValue (true);
    // This entry decides which group the second map is for: group 5 gets the seating plan and
    // group 1 keeps its default.
    chunk.id ("OGrp").intValue (5);
    chunk.int32 (2).id ("Seat").intValue (3);
    // An array by hand: a size in one byte, 17, the marker 7 and a count in one byte, 2. The size
    // covers the marker, the two bytes of the count and two ints of seven bytes each: 1 + 2 + 14.
    chunk.id ("UiVP").raw ({ 1, 17, 7, 1, 2 }).intValue (40).intValue (-8);

    Track track;
    track.restore (chunk.toBlock());

    EXPECT_EQ (track.store().getString (parameters::instanceName), juce::String::fromUTF8 ("Fl\xc3\xb6te"));
    EXPECT_EQ (track.store().getDouble (parameters::outputGain), -6.5);
    EXPECT_TRUE (track.store().getBool (parameters::mute));
    EXPECT_EQ (track.groupStore (5).getInt (parameters::seatingPlan), 3);
    EXPECT_EQ (track.groupStore (5).getValue (parameters::uiViewPosition),
               juce::var (juce::Array<juce::var> { 40, -8 }));
    EXPECT_EQ (track.groupStore (1).getInt (parameters::seatingPlan), 0);
}

TEST_F (State, EveryValueSurvivesTheEndOfTheProcess)
{
    juce::MemoryBlock saved;

    {
        Track track (48000, 64);
        auto sources = SoundSourceSetup::fromVar ({});
        sources.setStereo (0.7f, 3.0f);
        track.store().setValue (parameters::soundSourceSetup, sources.toVar());
        // A third has no exact decimal or binary form, so any rounding on the way would show in
        // the comparison of the bytes.
        track.store().setValue (parameters::delayOffset, 1.0 / 3.0);
        track.store().setValue (parameters::groupId, 8);
        track.groupStore().setValue (parameters::globalDryWet, -12.5);
        settle();
        // The track goes at the end of this scope, and its group with it, so what is read further
        // down can come only from the chunk.
        saved = track.save();
    }

    juce::MemoryInputStream stream (saved, false);
    // The magic number comes before the two maps, which must then fill the chunk to its last byte.
    stream.skipNextBytes (4);
    EXPECT_EQ (ParameterMap::readFromStream (stream).entries.size(), 22u);
    EXPECT_EQ (ParameterMap::readFromStream (stream).entries.size(), 9u);
    EXPECT_TRUE (stream.isExhausted());

    Track track (48000, 64);
    track.restore (saved);
    settle();
    EXPECT_EQ (track.save(), saved);
    EXPECT_EQ (track.groupStore (8).getDouble (parameters::globalDryWet), -12.5);
}

TEST_F (State, TheGroupMapLastAppliedIsSkipped)
{
    Track track;
    const auto saved = track.save();
    // This makes the saved group map the one last applied. When it comes again, the plan that was
    // changed since then must stay, whereas the instance's own map is applied anew and takes the
    // mute back.
    track.restore (saved);

    track.groupStore().setValue (parameters::seatingPlan, 2);
    track.store().setValue (parameters::mute, true);
    track.restore (saved);

    EXPECT_EQ (track.groupStore().getInt (parameters::seatingPlan), 2);
    EXPECT_FALSE (track.store().getBool (parameters::mute));
}

TEST_F (State, DamagedEntryIsNotAppliedAndThoseBeforeItAre)
{
    auto nested = StoredBytes().intValue (1);

    // Each turn wraps the value in an array of one element and adds five bytes. The size begins
    // with 7 and is 102 before the last turn, so it still fits in one byte.
    for (int depth = 0; depth < 20; ++depth)
        nested = StoredBytes().raw ({ 1, static_cast<int> (nested.bytes.size()) + 3, 7, 1, 1 }).append (nested);

    // Each value follows a good entry for mute. Most of them promise more than they hold: nine
    // bytes where four follow, or 0x7fffffff elements in a value of six bytes. In the negative
    // size the top bit of the first byte is the sign.
    const std::pair<const char*, StoredBytes> damage[] = {
        { "no value", {} },
        { "cut short", StoredBytes().raw ({ 1, 9, 4, 0, 0, 0 }) },
        { "not finite", StoredBytes().doubleValue (NAN) },
        { "two gigabytes", StoredBytes().raw ({ 4, 0xff, 0xff, 0xff, 0x7f, 8, 0 }) },
        { "negative size", StoredBytes().raw ({ 0x81, 5, 1, 0, 0, 0, 0 }) },
        { "two billion elements", StoredBytes().raw ({ 1, 6, 7, 4, 0xff, 0xff, 0xff, 0x7f }) },
        { "not UTF-8", StoredBytes().textValue ("\xff\xfe") },
        { "deeply nested", nested },
    };

    for (const auto& [name, value] : damage)
    {
        Track track;
        // The number of entries is false as well, so the reader cannot rely on it and has to stop
        // at the damage.
        track.restore (
            StoredBytes().magic().int32 (INT_MAX).id ("PiMu").boolValue (true).id ("PiNa").append (value).toBlock());

        EXPECT_TRUE (track.store().getBool (parameters::mute)) << name;
        EXPECT_EQ (track.store().getValue (parameters::instanceName), juce::var ("Unnamed")) << name;
    }
}

TEST_F (State, ForeignChunkChangesNothing)
{
    Track track;
    const auto before = track.save();

    // The entry itself is good, so the first four bytes alone must lead to the refusal. The next
    // chunk is too short to hold a magic number, and the last is empty.
    track.restore (StoredBytes().int32 (0x38592068).int32 (1).id ("PiMu").boolValue (true).toBlock());
    track.restore (StoredBytes().raw ({ 0x67, 0x20 }).toBlock());
    track.restore ({});

    EXPECT_EQ (track.save(), before);
}
} // namespace
} // namespace orv::test
