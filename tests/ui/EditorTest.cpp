/*
 * Drives whole editors with simulated input and compares what they show with what the stores hold.
 * The first fixture has a single track, and its tests open an editor on it and add further tracks
 * where editors or instances must affect each other. The second opens an editor on the first of
 * four tracks and also listens to the group manager, so the lit group key can be checked against
 * the members that were reported. Where a test changes a store or removes a track behind an open
 * editor, it calls advance or dispatchMessages before checking.
 */
#include "support/EditorParts.h"
#include "ui/ProductAddresses.h"
#include "ui/instances/SelectedGroupWatcher.h"

#include <thread>

namespace orv::test
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EditorTest : public Session
{
protected:
    std::string storedSize() { return track.groupStore (1).getString (parameters::uiSize).toStdString(); }

    Track track;
};

// The stored position is ignored. Widths are held between 1000 and 1600 and heights between 700
// and 1000, so "0 0 99999 3" opens at 1600 by 700. Unreadable text and a width of 0 give the
// default of 1350 by 800, but a width of -40 is raised to 1000.
TEST_F (EditorTest, OpensAtTheStoredSizeWithinItsLimits)
{
    const std::pair<const char*, const char*> cases[] {
        { "-1 -1 1350 800", "0 0 1350 800" },
        { "0 0 1500 900", "0 0 1500 900" },
        { "0 0 1234 777", "0 0 1234 777" },
        { "5 5 0 800", "0 0 1350 800" },
        { "no size", "0 0 1350 800" },
        { "0 0 99999 3", "0 0 1600 700" },
        { "-1 -1 -40 2147483647", "0 0 1000 1000" },
        { "2147483647 -9000 1200 700", "0 0 1200 700" },
    };

    // The size is group 1's, whichever group the instance is in.
    track.store().setValue (parameters::groupId, 3);

    for (const auto& [stored, expected] : cases)
    {
        track.groupStore (1).setValue (parameters::uiSize, stored);
        // Closed again at the end of each pass, so that the next stored text is read by a new
        // editor.
        const OpenEditor editor (track);
        EXPECT_EQ (editor->getBounds().toString(), expected) << stored;
        // Opening is enough to replace the stored text with the corrected size.
        EXPECT_EQ (storedSize(), expected);
    }
}

TEST_F (EditorTest, ButtonsAndCornerResizeOnlyTheirOwnEditor)
{
    Track other;
    const OpenEditor editor (track), otherEditor (other);
    auto& toolbar = find<OrvToolbar> (*editor);

    // M comes last, so that it has a size to change and the drags below start from 1350 by 800.
    for (const auto& [name, size] : { std::pair ("S", "0 0 1200 700"),
                                      { "L", "0 0 1500 900" },
                                      { "XL", "0 0 1600 1000" },
                                      { "M", "0 0 1350 800" } })
    {
        click (button (toolbar, name));
        EXPECT_EQ (storedSize(), size);
    }

    for (const auto& [to, size] : { std::pair (juce::Point (1234, 777), "0 0 1200 750"),
                                    { { 999, 699 }, "0 0 1000 700" },
                                    { { 1720, 1090 }, "0 0 1600 1000" } })
    {
        // The grip lies 2 pixels inside the corner and the target is shifted by as much, so the
        // mouse travels exactly the change in size. From 1350 by 800, going from (1348, 798) to
        // (1232, 775) asks for 1234 by 777, which comes out as 1200 by 750.
        const auto grip = editor->getBounds().getBottomRight().translated (-2, -2);
        drag (*editor, grip, to.translated (-2, -2));
        EXPECT_EQ (storedSize(), size);
    }

    // Gives the stored size time to reach the other editor, which must not follow it.
    advance (200ms);
    EXPECT_EQ (otherEditor->getWidth(), 1350);
}

TEST_F (EditorTest, PreferencesSwitchMorphingForEveryEditor)
{
    Track other;
    const OpenEditor editor (track), otherEditor (other);
    auto& settings = track.global().getGlobalSettings();
    const auto before = settings.isERMorphing();

    click (button (*editor, "Preferences"));
    auto& preferences = find<OrvPreferences> (*editor);
    // Centred in 1350 by 800: (1350 - 600) / 2 = 375 and (800 - 310) / 2 = 245.
    EXPECT_EQ (preferences.getBounds(), juce::Rectangle (375, 245, 600, 310));
    click (button (preferences, "ER Position Morphing"));
    EXPECT_NE (settings.isERMorphing(), before);
    click (button (*editor, "Preferences"));
    // The panel is asked after it was closed, so closing has to hide it and not delete it.
    EXPECT_FALSE (preferences.isVisible());

    click (button (*otherEditor, "Preferences"));
    // The setting is global, so this second switch, from another editor, brings back the value it
    // had before the first.
    click (button (*otherEditor, "ER Position Morphing"));
    EXPECT_EQ (settings.isERMorphing(), before);
    click (button (*otherEditor, "CLOSE"));
    EXPECT_THAT (findAll<OrvPreferences> (*otherEditor), IsEmpty());
}

TEST_F (EditorTest, HelpOpensTheInstalledGuideOrSaysWhyNot)
{
    if (product::findDocumentationAddress().isNotEmpty())
        GTEST_SKIP() << "This build has documentation of its own";

    const OpenEditor editor (track);
    const auto programs = createScratchFolder(), opened = programs.getChildFile ("opened");
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string searchPath = getenv ("PATH");
    // With the scratch folder as the whole path, a program looked up by name is found only if the
    // test has put it there.
    setenv ("PATH", programs.getFullPathName().toRawUTF8(), 1);

    click (button (*editor, "?"));
    EXPECT_THAT (answerAlert(), HasSubstr ("not installed"));

    const auto guide = product::getInstalledGuide();
    // An empty file will do: the guide now exists, but there is still nothing to open it with.
    guide.create();
    click (button (*editor, "?"));
    EXPECT_THAT (answerAlert(), testing::AllOf (HasSubstr ("Couldn't open Web Browser"),
                                                HasSubstr (guide.getFullPathName().toStdString())));
    EXPECT_THAT (guide.getFullPathName().toStdString(), HasSubstr ("Orvanta 2 Guide"));

    const auto browser = programs.getChildFile ("xdg-open");
    // Stands in for the browser and writes its first argument to a file. The shell is named by its
    // full path and echo is built into it, so the replaced PATH does not matter.
    browser.replaceWithText ("#!/bin/sh\necho \"$1\" > " + opened.getFullPathName().quoted(), false, false, "\n");
    browser.setExecutePermission (true);
    click (button (*editor, "?"));
    EXPECT_FALSE (isAnythingModal());
    // The shell creates the file before echo fills it, so its existence proves nothing. The
    // newline is written last and shows that the address is complete.
    EXPECT_TRUE (waitUntil ([&] { return opened.loadFileAsString().endsWithChar ('\n'); }));
    EXPECT_EQ (juce::URL (opened.loadFileAsString().trim()).getLocalFile(), guide);

    // The file and the PATH outlast the test, and the first step above depends on there being no
    // guide.
    guide.deleteFile();
    setenv ("PATH", searchPath.c_str(), 1);
}

TEST_F (EditorTest, DesktopKeepsOurLookUntilTheLastEditorCloses)
{
    Track other;
    auto older = std::make_optional<OpenEditor> (track);
    // Opens and closes a second editor at once, which must not take the shared look away from the
    // older one.
    std::make_optional<OpenEditor> (other).reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &(*older)->getLookAndFeel());

    older.reset();
    EXPECT_EQ (dynamic_cast<OrvLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

TEST_F (EditorTest, ClosingDismissesWhateverIsOpenAndKeepsATypedName)
{
    const std::function<void (const OpenEditor&)> openers[] {
        [] (auto& editor) { click (find<juce::ComboBox> (row (editor, 0))); },
        [] (auto& editor) { click (find<ColourComponent> (header (editor))); },
        [] (auto& editor) { click (button (*editor, "SAVE AS")); },
        [] (auto& editor)
        {
            doubleClick (label (header (editor), "Name"));
            // Typed without Return, so the name is still being edited when the editor closes. The
            // check after the loop expects it to be saved all the same.
            pressKey (*editor, { 'X', {}, 'X' });
        },
    };

    for (const auto& open : openers)
    {
        {
            // The inner scope closes the editor with its menu, picker, dialogue or text box still
            // open, before the checks that follow.
            const OpenEditor editor (track);
            open (editor);
            // Holds for the name too, as a JUCE label is modal while it is edited.
            EXPECT_TRUE (isAnythingModal());
        }

        EXPECT_FALSE (isAnythingModal());
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
    }

    EXPECT_EQ (getInstanceName (track.store()), "X");
}

TEST_F (EditorTest, ShowsDamagedValuesWithoutWritingThemBack)
{
    auto& store = track.store();
    // Four letters 15000 times over, a name of 60000 characters.
    store.setValue (parameters::instanceName, juce::String::repeatedString ("name", 15000));
    store.setValue (parameters::instanceColour, "?");
    store.setValue (parameters::groupId, -7);
    // A Windows path must give the name "Oboe" on other systems too, without being cut at the dot
    // in "Vol. 2".
    store.setValue (parameters::preset, "C:\\Presets\\Vol. 2\\Oboe.orv2preset");
    // Taken with the damaged values already in place, so the last check fails if opening, clicking
    // or painting corrects any of them in the store.
    const auto before = track.save();

    const OpenEditor editor (track);
    click (button (*editor, "..."));
    settle();
    takePicture (*editor);

    EXPECT_EQ (label (header (editor), "Preset").getText(), "Oboe");
    EXPECT_EQ (editor->getGroupManager().getSelectedGroupId(), 1);
    EXPECT_EQ (track.save(), before);
}

TEST_F (EditorTest, OpensAndClosesWhileAnotherThreadCreatesAndDeletesInstances)
{
    std::atomic<int> numCreated { 0 };

    // Declared after the counter it uses, so it is stopped and joined before the counter goes
    // away.
    std::jthread host (
        [&] (std::stop_token stop)
        {
            // The tracks live in the loop, so this thread also deletes the last of them.
            for (std::array<std::optional<Track>, 5> tracks; ! stop.stop_requested(); std::this_thread::sleep_for (1ms))
            {
                // Five slots are used in turn. From the sixth instance on, emplace first deletes
                // the one that was in the slot.
                auto& added = tracks[static_cast<size_t> (numCreated) % tracks.size()].emplace();
                added.store().setValue (parameters::groupId, numCreated % 3 + 1);
                // Groups run from 1 to 3 and positions from -2 to 1, so new instances also land
                // ahead of existing ones.
                added.instance().setPositionIndex (numCreated++ % 4 - 2);
            }
        });

    for (int round = 0; round < 8; ++round)
    {
        const OpenEditor editor (track);

        for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::upKey, juce::KeyPress::upKey })
        {
            editor->grabKeyboardFocus();
            pressKey (*editor, juce::KeyPress (key));
            button (*editor, "...").onClick();
            // The goal is fixed when the lambda is made. Three more instances must appear, so the
            // list surely changes while the editor is open.
            ASSERT_TRUE (waitUntil ([&, enough = numCreated + 3] { return numCreated >= enough; }));
            advance (100ms);
            // Rows may have shifted meanwhile, but the selected row and the header must still show
            // the same instance.
            EXPECT_EQ (&row (editor, list (editor).getSelectedRow()).getInstance(), &header (editor).getInstance());
        }

        takePicture (list (editor));
    }
}

//======================================================================================================================
class GroupsTest : public Session, private UserInterfaceGroupManager::InstancesInSelectedGroupListener
{
protected:
    // The groups are set before the editor opens on the first track, so it starts in group 3, with
    // the first two tracks as members.
    GroupsTest()
    {
        for (size_t i = 0; const auto groupId : { 3, 3, 5, 2 })
            tracks[i++].emplace().store().setValue (parameters::groupId, groupId);

        editor.emplace (*tracks[0]);
        manager().addInstancesInSelectedGroupListener (*this);
        // The listener joined after the editor had opened and needs the refresh to hear of members
        // that were already there.
        manager().refreshInstancesInSelectedGroup();
    }

    UserInterfaceGroupManager& manager() { return (*editor)->getGroupManager(); }
    PluginInstance* instance (size_t index) { return &tracks[index]->instance(); }
    void selectRow (int index) { click (label (row (*editor, index), "Name")); }
    void clickGroup (const char* name) { click (button (find<OrvGroupButtons> (**editor), name)); }

    /** The groups that can be chosen, with the lit one in brackets. */
    std::string keys()
    {
        juce::String text;

        for (auto* key : findAll<juce::Button> (find<OrvGroupButtons> (**editor)))
        {
            // A disabled key adds no text, so one that is lit but cannot be chosen shows as "[]".
            const auto name = key->isEnabled() ? key->getButtonText() : "";
            text << (key->getToggleState() ? "[" + name + "]" : name);
        }

        return text.toStdString();
    }

    // Members are destroyed in reverse order: the editor closes while its tracks exist, and this
    // list outlives both, as the callbacks below write to it.
    std::vector<PluginInstance*> members;
    std::array<std::optional<Track>, 4> tracks;
    std::optional<OpenEditor> editor;

private:
    void instancesInSelectedGroupCleared() override { members.clear(); }
    void instanceAddedToSelectedGroup (PluginInstance* added) override { members.push_back (added); }
    void instanceRemovedFromSelectedGroup (PluginInstance* gone) override
    {
        // Fails if an instance is removed that was never reported, or was reported twice.
        EXPECT_EQ (std::erase (members, gone), 1u);
    }
};

TEST_F (GroupsTest, GroupChosenByHandStaysUntilAnInstanceOfAnotherGroupIsSelected)
{
    EXPECT_EQ (keys(), "2[3]5");
    EXPECT_THAT (members, ElementsAre (instance (0), instance (1)));

    clickGroup ("5");
    // A second click must not switch the group off, and group 7 has no instances, so its key does
    // nothing.
    clickGroup ("5");
    clickGroup ("7");
    EXPECT_EQ (&header (*editor).getInstance(), instance (0));
    // This instance is in group 3, like the one selected before, so the choice of group 5 stands.
    // Row 3 is in group 2 and ends it.
    selectRow (1);
    EXPECT_EQ (keys(), "23[5]");
    EXPECT_THAT (members, ElementsAre (instance (2)));

    selectRow (3);
    EXPECT_EQ (keys(), "[2]35");

    // The selected instance is gone, so the selection returns to the editor's own, which is in
    // group 3.
    tracks[3].reset();
    dispatchMessages();
    EXPECT_EQ (keys(), "[3]5");
}

TEST_F (GroupsTest, KeysAndMembersFollowInstancesThatMove)
{
    const auto move = [this] (size_t index, int groupId)
    {
        tracks[index]->store().setValue (parameters::groupId, groupId);
        advance (100ms);
    };

    move (2, 3);
    move (1, 8);
    EXPECT_EQ (keys(), "2[3]8");
    EXPECT_THAT (members, ElementsAre (instance (0), instance (2)));

    // Row 0 is the selected instance, so the selected group moves with it from 3 to 6.
    click (find<juce::ComboBox> (row (*editor, 0)));
    chooseMenuItem ("6");
    advance (100ms);
    EXPECT_EQ (tracks[0]->store().getInt (parameters::groupId), 6);
    EXPECT_EQ (keys(), "23[6]8");
    EXPECT_THAT (members, ElementsAre (instance (0)));

    // There is no key for group 9, so the selection does not follow. Group 6 stays selected
    // without members, its key lit but disabled.
    move (0, 9);
    EXPECT_EQ (keys(), "23[]8");
    EXPECT_EQ (manager().getSelectedGroupId(), 6);
    EXPECT_THAT (members, IsEmpty());
}

TEST_F (GroupsTest, WatcherHearsOnlyTheSelectedGroup)
{
    auto numCalls = 0;
    const SelectedGroupWatcher watcher (manager(), { parameters::seatingPlan }, [&] { ++numCalls; });

    clickGroup ("5");
    EXPECT_EQ (&watcher.getStore(), &tracks[0]->groupStore (5));

    // The expected numbers are running totals. Group 3 is no longer selected, so writing to it
    // leaves the count at 1, and writing to group 5 makes it 2.
    for (const auto& [groupId, expected] : { std::pair (3, 1), { 5, 2 } })
    {
        tracks[0]->groupStore (groupId).setValue (parameters::seatingPlan, 2);
        advance (100ms);
        EXPECT_EQ (numCalls, expected);
    }
}
} // namespace
} // namespace orv::test
