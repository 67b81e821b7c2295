/*
 * Checks what the instances in one process share: their order in the list, the stores of their
 * groups, the selection, soloing and the settings file. Tracks are made, moved, restored and
 * destroyed in chosen orders, and the result is read back through the registry or through another
 * track. Restoring goes through chunks built by hand that hold a position and nothing else. Work
 * that is put off is driven by advancing the time or dispatching messages, so where those calls
 * stand is part of what is tested.
 */
#include "core/instances/PluginInstanceSelection.h"
#include "support/Session.h"
#include "support/StoredBytes.h"

#include <deque>
#include <thread>

namespace orv::test
{
namespace
{
struct Instances : Session
{
    /** Named A, B, C... in the order of their making. */
    void createTracks (int count)
    {
        // A count of zero makes no track, which the permutation test uses to switch off one of its
        // two calls.
        while (count-- > 0)
        {
            // The name is taken before the track is added, so the first is A, and a second call
            // carries on after the tracks that are there.
            const auto name = juce::String::charToString ('A' + static_cast<int> (tracks.size()));
            tracks.emplace_back().store().setValue (parameters::instanceName, name);
        }
    }

    /** As "A0 B1": names and stored positions, in the order of the list. */
    juce::String describeList()
    {
        juce::StringArray rows;

        // The list is reached through the first track, so at least one must exist.
        for (const auto& instance : tracks.front().global().getRegistry().getInstances())
            rows.add (instance->getParameterStore().getString (parameters::instanceName)
                      + instance->getParameterStore().getString (parameters::positionIndex));

        return rows.joinIntoString (" ");
    }

    static juce::MemoryBlock stateAt (int position)
    {
        return StoredBytes().magic().int32 (1).id ("PoSi").intValue (position).toBlock();
    }

    // A deque leaves its other elements where they are when one is added or removed at an end, so
    // references to a track's instance stay good.
    std::deque<Track> tracks;
};

TEST_F (Instances, DraggedInstanceGoesBehindThePositionItIsGiven)
{
    createTracks (4);
    EXPECT_EQ (describeList(), "A0 B1 C2 D3");

    // Each drag starts from the list that the one before it left. D given 1 lands behind B, which
    // has 1, and takes 2, so C moves on to 3. A sent to the end takes 4 and leaves 1 empty, and
    // nobody closes the gap. Given 1 again, A finds it free and nobody has to move.
    const std::tuple<size_t, int, const char*> drags[] = { { 3, 1, "A0 B1 D2 C3" },
                                                           { 2, PluginInstance::atFront, "C0 A1 B2 D3" },
                                                           { 0, PluginInstance::atEnd, "C0 B2 D3 A4" },
                                                           { 0, 1, "C0 A1 B2 D3" } };

    for (const auto& [track, position, expected] : drags)
    {
        tracks[track].instance().setPositionIndex (position);
        EXPECT_EQ (describeList(), expected);
    }
}

TEST_F (Instances, SavedOrderComesBackInWhateverOrderTheHostRestores)
{
    // It must start sorted, as next_permutation ends the loop after the last order. That makes 120
    // orders, each tried in both ways below.
    std::array saved { 0, 1, 2, 3, 4 };

    do
    {
        // Either all tracks exist before the first state arrives, or each is made just before its
        // own state.
        for (const auto createFirst : { true, false })
        {
            tracks.clear();
            createTracks (createFirst ? 5 : 0);

            for (size_t i = 0; i < saved.size(); ++i)
            {
                createTracks (createFirst ? 0 : 1);
                tracks[i].restore (stateAt (saved[i]));
            }

            const auto listed = tracks.front().global().getRegistry().getInstances();

            for (size_t i = 0; i < saved.size(); ++i)
            {
                // The saved positions run from 0 to 4 without a gap, so a position is also the
                // index in the list.
                ASSERT_EQ (listed[static_cast<size_t> (saved[i])].get(), &tracks[i].instance()) << describeList();
                ASSERT_EQ (tracks[i].store().getInt (parameters::positionIndex), saved[i]) << describeList();
            }
        }
    } while (std::ranges::next_permutation (saved).found);
}

TEST_F (Instances, RevertingToAnotherOrderGivesThatOrder)
{
    createTracks (5);

    // The number at index i is the position of track i, so the second set puts C at 0, D at 1, B
    // at 2, A at 3 and E at 4.
    for (const auto& saved : { std::array { 0, 1, 2, 3, 4 }, { 3, 2, 0, 1, 4 } })
    {
        advance (5s);

        for (size_t i = 0; i < saved.size(); ++i)
            tracks[i].restore (stateAt (saved[i]));
    }

    EXPECT_EQ (describeList(), "C0 D1 B2 A3 E4");
}

TEST_F (Instances, ACopyLandsBehindItsOriginalAndRestoringAgainMovesNothing)
{
    createTracks (2);
    // Both carry position 3, as a track and its copy do. B is restored first and keeps 3, so A
    // goes to 4, although A was made first.
    tracks[1].restore (stateAt (3));
    tracks[0].restore (stateAt (3));
    EXPECT_EQ (describeList(), "B3 A4");

    createTracks (2);
    // The largest int is cut down to 1073741824, which is 2 to the power of 30. D, restored after
    // it with the taken 3, must still find a place between B and C.
    tracks[2].restore (stateAt (INT_MAX));
    tracks[3].restore (stateAt (3));
    advance (5s);
    const auto before = describeList();
    EXPECT_TRUE (before.startsWith ("B3 ") && before.endsWith (" C1073741824")) << before;

    // Each track gets back the state it has just saved, one after the other, and none may give way
    // to another on the way.
    for (auto& track : tracks)
        track.restore (track.save());

    EXPECT_EQ (describeList(), before);
}

TEST_F (Instances, GroupsGoWithTheLastInstance)
{
    createTracks (2);
    tracks[0].groupStore().setValue (parameters::seatingPlan, 3);
    // The track that wrote the value goes, and tracks[0] is now B, which did not write it but
    // belongs to the same group.
    tracks.pop_front();
    EXPECT_EQ (tracks[0].groupStore().getInt (parameters::seatingPlan), 3);

    // With no instance left the group's values are gone, and a new track reads the default.
    tracks.clear();
    EXPECT_EQ (Track().groupStore().getInt (parameters::seatingPlan), 0);
}

TEST_F (Instances, SelectionFallsBackToTheEditorsOwnInstance)
{
    createTracks (3);
    InstanceListView view (tracks[0].global().getRegistry());
    PluginInstanceSelection selection (view, tracks[0].instance());

    struct : PluginInstanceSelection::Listener
    {
        void selectedInstanceChanged() override { ++calls; }
        int calls = 0;
    } listener;

    selection.addListener (listener);
    // Selecting the same instance twice and then moving it adds up to one call of the listener.
    // The selection follows the instance and not its row: C goes from row 2 to row 0 and stays
    // selected.
    selection.setSelectedInstance (&tracks[2].instance());
    selection.setSelectedInstance (&tracks[2].instance());
    tracks[2].instance().setPositionIndex (PluginInstance::atFront);
    dispatchMessages();
    EXPECT_EQ (view.indexOf (&selection.getSelectedInstance()), 0);
    EXPECT_EQ (listener.calls, 1);

    // The track is destroyed on another thread, and the join makes sure that this is over. Until
    // messages are dispatched the selection still hands out C, whose store must remain readable.
    std::thread ([&] { tracks.pop_back(); }).join();
    EXPECT_EQ (selection.getSelectedInstance().getParameterStore().getString (parameters::instanceName), "C");

    dispatchMessages();
    EXPECT_EQ (&selection.getSelectedInstance(), &tracks[0].instance());
    EXPECT_EQ (listener.calls, 2);
}

TEST_F (Instances, SoloEndsAtOnceWithTheSoloedInstance)
{
    createTracks (3);
    auto& solo = tracks[0].global().getSoloManager();

    tracks[2].store().setValue (parameters::solo, true);
    advance (100ms);
    EXPECT_TRUE (solo.isAnySoloed());

    // No time passes between this and the check, whereas switching solo on was given 100 ms.
    tracks.pop_back();
    EXPECT_FALSE (solo.isAnySoloed());
}

//======================================================================================================================
struct Settings : Session
{
    // The file is deleted before and after each test, so none starts from settings that another
    // has left.
    Settings() { file.deleteFile(); }
    ~Settings() override { file.deleteFile(); }

    const juce::File file { "~/.config/kelvarin-audio/Orvanta2.settings" };
};

TEST_F (Settings, FileIsKeptOnlyIfItIsOfThisVersion)
{
    const auto xml = [] (juce::String version, juce::String rest)
    { return R"(<PROPERTIES><VALUE name="PluginVersion" val=")" + version + "\"/>" + rest + "</PROPERTIES>"; };

    const auto off = R"(<VALUE name="ER-Morphing" val="0"/>)";
    // Morphing is on by default, so false shows that the file was read. The older version's file
    // says off too, but is dropped and gives true, as does one cut off in the middle.
    const std::pair<juce::String, bool> cases[] = {
        { xml ("2.0.1", off), false }, { xml ("2.0.0", off), true }, { xml ("2.0.1", ""), true }, { "<PRO", true }
    };

    for (const auto& [content, morphing] : cases)
    {
        file.create();
        file.replaceWithText (content);
        // The settings object lives for this statement alone, so whatever it writes at its end is
        // in the file by the next line.
        EXPECT_EQ (OrvGlobalSettings().isERMorphing(), morphing) << content;
        EXPECT_TRUE (file.loadFileAsString().contains ("2.0.1"));
    }

    EXPECT_TRUE (juce::File ("~/Documents/kelvarin-audio").isDirectory());
}

TEST_F (Settings, AChangeIsSavedAfterThreeSecondsOrAtTheEnd)
{
    auto settings = std::make_unique<OrvGlobalSettings>();
    settings->setERMorphing (false);

    // A second object reads the file afresh, so it shows what has been saved and not what the
    // first one holds. One millisecond short of three seconds it still finds the default.
    advance (2999ms);
    EXPECT_TRUE (OrvGlobalSettings().isERMorphing());
    advance (1ms);
    EXPECT_FALSE (OrvGlobalSettings().isERMorphing());

    settings->setERMorphing (true);
    // No time passes after the change, so it is the destructor that must write it.
    settings.reset();
    EXPECT_TRUE (OrvGlobalSettings().isERMorphing());
}
} // namespace
} // namespace orv::test
