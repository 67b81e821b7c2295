/*
 * Checks the list of instances, the header and the keys for all instances against each other and
 * against the stores. A test acts through one of them, or changes a track directly, and then reads
 * the result as a short string from shown or lit, which first advance the time so that the
 * interface can catch up. In shown, the brackets mark the selected row and the rest is the header,
 * so one comparison covers order, selection and header. When the selected instance goes away, the
 * tests expect the selection to return to the editor's own instance, here A.
 */
#include "support/EditorParts.h"
#include "ui/presets/OrvPresetMenu.h"
#include "ui/widgets/OrvArrowButton.h"
#include "ui/widgets/OrvButtons.h"

namespace orv::test
{
namespace
{
/** Four instances named A to D, and the editor of A. */
class InstanceListTest : public Session
{
protected:
    // The editor is a member, so it has already opened on a nameless A when this runs. B, C and D
    // appear while it is open.
    InstanceListTest()
    {
        for (const auto name : { 'A', 'B', 'C', 'D' })
            add (name);

        dispatchMessages();
        advance (100ms);
    }

    Track& add (char name)
    {
        // Creates the track if the name is new. A map never moves its entries, so editors can keep
        // referring to their tracks while others come and go.
        auto& track = tracks[name];
        track.store().setValue (parameters::instanceName, juce::String::charToString (name));
        return track;
    }

    // Throws for an unknown name, where the brackets used in add would create a track.
    ParameterStore& store (char name) { return tracks.at (name).store(); }
    void select (int index) { click (label (row (editor, index), "Name")); }
    // The text character is 0, so the key acts as a command and types nothing.
    void press (int key, juce::ModifierKeys modifiers = {}) { pressKey (*editor, { key, modifiers, 0 }); }

    /** The names in the list with the highlighted one in brackets, then the header's number and name. */
    std::string shown (const OpenEditor& in)
    {
        advance (100ms);
        juce::String text;

        for (int i = 0; i < list (in).getModel()->getNumRows(); ++i)
        {
            const auto name = label (row (in, i), "Name").getText();
            text << (list (in).isRowSelected (i) ? "[" + name + "]" : name);
            // Numbers follow the order in the list and start at 1, whichever instance is in the
            // row.
            EXPECT_EQ (row (in, i).getNumber(), i + 1);
        }

        return (text << " " << header (in).getNumber() << label (header (in), "Name").getText()).toStdString();
    }

    std::string shown() { return shown (editor); }

    /** Which of on, solo and mute are lit. */
    std::string lit (juce::Component& strip)
    {
        advance (100ms);
        std::string text;

        for (const auto* name : { "On", "S", "M" })
            text += button (strip, name).getToggleState() ? name : "";

        return text;
    }

    // Cells are counted in the order of findAll, and the index is not checked against their
    // number.
    void pickColour (size_t cell) { click (*findAll<juce::Component> (find<OrvColourPicker> (modal()))[cell]); }

    void dismiss()
    {
        modal().exitModalState (0);
        // JUCE reports the end of a modal state through a message, so whoever opened the component
        // hears of it here.
        dispatchMessages();
    }

    // Declared before the editor, which is built from A and has to close before the tracks are
    // destroyed.
    std::map<char, Track> tracks;
    const OpenEditor editor { tracks['A'] };
};

TEST_F (InstanceListTest, ClicksAndArrowKeysSelect)
{
    EXPECT_EQ (shown(), "[A]BCD 1A");
    select (2);
    EXPECT_EQ (shown(), "AB[C]D 3C");
    // A click on a switch selects its row as well.
    click (button (row (editor, 1), "M"));
    EXPECT_EQ (shown(), "A[B]CD 2B");

    // One press more than there are rows below B, so the last one must stay at D.
    for (int i = 0; i < 3; ++i)
        press (juce::KeyPress::downKey);

    EXPECT_EQ (shown(), "ABC[D] 4D");

    // Clicks a size button outside the list. The arrow keys must still work afterwards, though not
    // together with shift.
    click (button (find<OrvToolbar> (*editor), "M"));
    press (juce::KeyPress::upKey);
    press (juce::KeyPress::upKey, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (shown(), "AB[C]D 3C");

    // An empty selection is not kept: the editor's own instance is selected again.
    list (editor).deselectAllRows();
    EXPECT_EQ (shown(), "[A]BCD 1A");
}

TEST_F (InstanceListTest, ArrowKeysWithAModifierLeaveTheSelectionWhereverTheKeyboardIs)
{
    select (1);
    // Puts the keyboard into row 2, which has neighbours on both sides, so a move either way would
    // show.
    press (juce::KeyPress::downKey);
    ASSERT_TRUE (row (editor, 2).hasKeyboardFocus (true));

    for (const auto modifier :
         { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
    {
        for (auto* focused : std::initializer_list<juce::Component*> { &row (editor, 2), &*editor })
        {
            for (const auto key : { juce::KeyPress::upKey, juce::KeyPress::downKey })
            {
                focused->grabKeyboardFocus();
                press (key, modifier);
                EXPECT_EQ (shown(), "AB[C]D 3C") << modifier << " " << key;
            }
        }
    }
}

TEST_F (InstanceListTest, ReturnAfterAClickOnASwitchChangesNothing)
{
    auto& globalKeys = find<OrvListGlobalControls> (*editor);
    const auto saved = [this]
    {
        advance (100ms);
        std::string all;

        // The map goes through the names in order, so two results can be compared as they are.
        for (auto& [name, track] : tracks)
            all += track.save().toBase64Encoding().toStdString();

        return all;
    };

    // A row's, the header's, those for all instances, a panel's lamp and a gallery's arrow, the keyboard first in
    // the list and then with the editor.
    const std::function<juce::Button&()> switches[] {
        [&]() -> juce::Button& { return button (row (editor, 1), "M"); },
        [&]() -> juce::Button& { return button (header (editor), "S"); },
        [&]() -> juce::Button& { return button (globalKeys, "On"); },
        [&]() -> juce::Button& { return find<OrvToggleButton> (*editor); },
        [&]() -> juce::Button& { return find<OrvArrowButton> (*editor); },
    };

    // JUCE buttons answer to Return while they have the focus. A click must therefore not leave it
    // on the switch, wherever the keyboard was before.
    for (const auto withRow : { true, false })
    {
        for (const auto& findSwitch : switches)
        {
            (withRow ? static_cast<juce::Component&> (row (editor, 1)) : *editor).grabKeyboardFocus();
            auto& clicked = findSwitch();
            SCOPED_TRACE (typeid (clicked).name());
            click (clicked);
            // Looked up again, because the click may have caused the component to be built anew.
            EXPECT_FALSE (findSwitch().hasKeyboardFocus (true));

            // Taken after the click, whose own change is wanted. What counts is that the keys add
            // nothing to it.
            const auto before = saved();
            press (juce::KeyPress::returnKey);
            // In the list, Return starts to rename. Escape gives that up, so the name stays as it
            // was.
            press (juce::KeyPress::escapeKey);
            EXPECT_EQ (saved(), before);
        }
    }

    // In the list, Return renames.
    click (button (row (editor, 2), "S"));
    press (juce::KeyPress::returnKey);
    EXPECT_TRUE (label (row (editor, 2), "Name").isBeingEdited());
}

TEST_F (InstanceListTest, RowAndHeaderEditTheSameInstance)
{
    select (1);

    // The first pass edits in the row and reads the header, the second the other way round. The
    // pointers are taken once, so the row has to survive the edits.
    for (auto [edited, other] : { std::pair<InstanceStrip*, InstanceStrip*> (&row (editor, 1), &header (editor)),
                                  { &header (editor), &row (editor, 1) } })
    {
        // Read before the clicks: solo is off at first, and the first pass turns it on.
        const auto isFirst = ! store ('B').getBool (parameters::solo);

        for (const auto* name : { "On", "S", "M" })
            click (button (*edited, name));

        type (label (*edited, "Name"), isFirst ? "Oboe" : "Horn");
        click (find<ColourComponent> (*edited));
        pickColour (isFirst ? 3 : 15);
        dismiss();

        // The first pass turns the instance off and solo and mute on, giving "SM". The second
        // turns all three back, leaving "On".
        EXPECT_EQ (lit (*other), isFirst ? "SM" : "On");
        EXPECT_EQ (label (*other, "Name").getText(), isFirst ? "Oboe" : "Horn");
        EXPECT_EQ (find<ColourComponent> (*other).getColour().toString(), isFirst ? "ffffc231" : "ffed145b");
        // The store keeps the opposite of the "On" key, so bypass is set when the key is dark.
        EXPECT_EQ (store ('B').getBool (parameters::bypass), isFirst);
        EXPECT_EQ (store ('B').getBool (parameters::mute), isFirst);
        EXPECT_EQ (store ('B').getString (parameters::instanceColour), isFirst ? "ffffc231" : "ffed145b");
    }

    EXPECT_TRUE (store ('B').getBool (parameters::renamed));
    EXPECT_TRUE (store ('B').getBool (parameters::changedColour));
    EXPECT_FALSE (store ('A').getBool (parameters::renamed));
}

TEST_F (InstanceListTest, ReturnRenamesAndTypingOutlastsOtherChanges)
{
    click (button (row (editor, 0), "S"));
    press (juce::KeyPress::downKey);
    press (juce::KeyPress::returnKey);
    pressKey (*editor, { 'X', {}, 'X' });

    // A change to the instance being renamed and a new row both arrive between two letters, and
    // neither may end the typing.
    store ('B').setValue (parameters::mute, true);
    add ('E');
    advance (100ms);

    pressKey (*editor, { 'Y', {}, 'Y' });
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (shown(), "A[XY]CDE 2XY");

    // The keys go on working. A row is built anew when its instance moves, and what has been typed so far is kept.
    press (juce::KeyPress::downKey);
    press (juce::KeyPress::returnKey);
    pressKey (*editor, { 'Z', {}, 'Z' });
    // Moves every row down by one while C is being renamed. No Return follows the Z, yet it must
    // end up as the name.
    tracks.at ('E').instance().setPositionIndex (PluginInstance::atFront);
    settle();
    EXPECT_EQ (shown(), "EAXY[Z]D 4Z");
}

TEST_F (InstanceListTest, DraggingARowMovesItsInstanceInEveryEditor)
{
    const OpenEditor other (tracks['B']);
    // Rows are 30 pixels apart and gripped at 17 pixels from their top, so index 2 is pressed at y
    // = 77.
    const auto dragRow = [this] (int index, int toY, int toX = 120) {
        drag (list (editor), { 120, 17 + 30 * index }, { toX, toY });
    };

    dragRow (2, 10);
    EXPECT_EQ (shown(), "[C]ABD 1C");
    // The new order reaches the other editor, but its selection stays on B, now number 3.
    EXPECT_EQ (shown (other), "CA[B]D 3B");

    // Four rows end near y = 120, so a drop at 300 is below them all and moves A to the end.
    dragRow (1, 300);
    EXPECT_EQ (shown(), "CBD[A] 4A");
    EXPECT_EQ (shown (other), "C[B]DA 2B");

    // Dropped in the lower part of the third row, which puts C behind D and ahead of A.
    dragRow (0, 85);
    EXPECT_EQ (shown(), "BD[C]A 3C");

    // Just below itself, and beside the list.
    const auto position = store ('D').getInt (parameters::positionIndex);
    dragRow (1, 65);
    dragRow (0, 100, 500);
    EXPECT_EQ (shown(), "[B]DCA 1B");
    // A drop that changes no order must not write a new position either.
    EXPECT_EQ (store ('D').getInt (parameters::positionIndex), position);
}

TEST_F (InstanceListTest, SelectionStaysWithItsInstanceWhileOthersComeAndGo)
{
    select (3);
    // The deleted instance is above the selected one, so D stays selected while its number falls
    // from 4 to 3.
    tracks.erase ('B');
    EXPECT_EQ (shown(), "AC[D] 3D");

    add ('E').instance().setPositionIndex (PluginInstance::atFront);
    EXPECT_EQ (shown(), "EAC[D] 4D");

    select (2);
    tracks.erase ('E');
    EXPECT_EQ (shown(), "A[C]D 2C");

    // This time the selected instance itself goes.
    tracks.erase ('C');
    EXPECT_EQ (shown(), "[A]D 1A");
}

TEST_F (InstanceListTest, GlobalKeysShowAnyAndSetAll)
{
    auto& keys = find<OrvListGlobalControls> (*editor);
    EXPECT_EQ (lit (keys), "On");

    click (button (keys, "On"));
    click (button (keys, "M"));
    store ('C').setValue (parameters::solo, true);
    // A key is lit if any instance has it on, so C alone lights S.
    EXPECT_EQ (lit (keys), "SM");
    // The key is lit, so the click turns solo off for all, including C.
    click (button (keys, "S"));

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (lit (row (editor, i)), "M");

    add ('E');
    // A new instance is on and not muted, which lights "On" again beside the M of the other four.
    EXPECT_EQ (lit (keys), "OnM");
    store ('E').setValue (parameters::solo, true);
    EXPECT_EQ (lit (keys), "OnSM");
    tracks.erase ('E');
    EXPECT_EQ (lit (keys), "M");
}

TEST_F (InstanceListTest, LongListOpensAtItsOwnRowAndScrollsOverNames)
{
    // Adds the 54 characters from E to z, punctuation included, which makes 58 rows. The row of x
    // is 'x' - 'A' = 55.
    for (auto name = 'E'; name <= 'z'; ++name)
        add (name);

    const OpenEditor other (tracks['x']);
    auto& viewport = *list (other).getViewport();
    const auto index = list (other).getSelectedRow();
    EXPECT_EQ (index, 'x' - 'A');
    // The whole row must be inside the list, so a long list has to open scrolled down to it.
    EXPECT_TRUE (list (other).getLocalBounds().contains (list (other).getRowPosition (index, true)));

    const auto scrollOver = [&] (juce::Component& target)
    {
        const auto before = viewport.getViewPositionY();
        turnWheel (target, 0.1f);
        // Turning the wheel by a positive amount scrolls up, which lowers the view position and
        // makes this positive.
        return before - viewport.getViewPositionY();
    };

    const auto overName = scrollOver (label (row (other, index - 10), "Name"));
    EXPECT_GT (overName, 0);
    // A name can be edited but must not swallow the wheel: it scrolls as far as over a button.
    EXPECT_EQ (scrollOver (button (row (other, index - 10), "S")), overName);
}

TEST_F (InstanceListTest, TwoEditorsStayRightWhenTheInstanceGoesFromUnderWhatIsOpen)
{
    const OpenEditor other (tracks['D']);
    const auto nothing = [] {};

    // The first function opens something for E or starts a gesture on it, the second finishes that
    // once E is gone. Where there is nothing to finish, it must have closed by itself.
    const std::pair<std::function<void()>, std::function<void()>> cases[] {
        { [&] { click (find<juce::ComboBox> (row (editor, 4))); }, nothing },
        { [&] { click (find<ColourComponent> (header (editor))); },
          [&]
          {
              // The picker is still open here although its instance is gone. The colour must not
              // land on A, which is selected by then.
              pickColour (0);
              dismiss();
          } },
        { [&] { click (button (*editor, "...")); }, nothing },
        { [&] { click (button (*editor, "SAVE AS")); }, nothing },
        { [&] { doubleClick (label (row (editor, 4), "Name")); }, nothing },
        { [&]
          {
              // Leaves the button held, so E disappears in the middle of a drag and the release
              // comes afterwards.
              pressMouse (label (row (editor, 4), "Name"));
              moveMouse (row (editor, 0));
          },
          releaseMouse },
    };

    for (const auto& [open, goOn] : cases)
    {
        add ('E');
        EXPECT_EQ (shown(), "[A]BCDE 1A");
        select (4);
        open();

        // Moves every row down before E goes, so a row number remembered from before would point
        // at another instance.
        tracks['D'].instance().setPositionIndex (PluginInstance::atFront);
        tracks.erase ('E');
        EXPECT_EQ (shown (other), "[D]ABC 1D");
        goOn();

        EXPECT_EQ (shown(), "D[A]BC 2A");
        EXPECT_FALSE (isAnythingModal());
        EXPECT_THAT (findAll<OrvPresetMenu> (*editor), testing::IsEmpty());
        EXPECT_FALSE (store ('A').getBool (parameters::changedColour));
        // Restores the order ABCD, as the next pass expects its new E in row 4.
        tracks['D'].instance().setPositionIndex (PluginInstance::atEnd);
    }
}
} // namespace
} // namespace orv::test
