/*
 * Works the preset browser, the save dialog and the alerts of an open editor by clicks and typing,
 * then checks the files, the stored gain and the text on screen. The fixture opens an editor on
 * one track and reads the browser's three columns as a line of text. Preset files are also written
 * and read through separate short-lived tracks, which leave the track under test alone. The output
 * gain is what tells one saved preset from another. The interface follows changes with a delay, so
 * helpers let time pass or dispatch messages before they read it.
 */
#include "support/EditorParts.h"
#include "ui/presets/OrvPresetMenu.h"

#include <sys/resource.h>

#include <csignal>

namespace orv::test
{
namespace
{
using testing::HasSubstr;

/** No file of the process can grow beyond a few bytes while this exists. */
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit (RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so that one keeps its value and the destructor can restore the soft one.
        const rlimit full { 16, usual.rlim_max };
        setrlimit (RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        // The limit goes back before the signal handler does; in the other order, a write in
        // between could still raise the signal with its usual, deadly effect.
        setrlimit (RLIMIT_FSIZE, &usual);
        std::signal (SIGXFSZ, usualHandler);
    }

private:
    rlimit usual {};
    // Set before the constructor's body lowers the limit. A write beyond the limit raises SIGXFSZ,
    // which ends the process by default; while it is ignored, the write fails with an error
    // instead.
    const sighandler_t usualHandler = std::signal (SIGXFSZ, SIG_IGN);
};

class PresetBrowserTest : public Session
{
protected:
    // The tests share one presets folder, so each has to leave it empty for the next.
    ~PresetBrowserTest() override { presets.deleteRecursively(); }

    juce::File file (const juce::String& path) const { return presets.getChildFile (path + ".orv2preset"); }
    double gain() { return track.store().getDouble (parameters::outputGain); }
    void setGain (double decibels) { track.store().setValue (parameters::outputGain, decibels); }

    void createPreset (const juce::String& path, double decibels)
    {
        Track author;
        author.store().setValue (parameters::outputGain, decibels);
        // An empty string means success. A failed assertion leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ (author.instance().getPresetManager().savePreset (file (path)), "");
    }

    double gainIn (const juce::String& path)
    {
        Track reader;
        EXPECT_EQ (reader.instance().getPresetManager().loadPreset (file (path)), "");
        return reader.store().getDouble (parameters::outputGain);
    }

    juce::String presetName()
    {
        advance (100ms);
        return label (header (editor), "Preset").getText();
    }

    /** Returns the folder that the dialog started in. */
    juce::File saveAs (const juce::String& typed)
    {
        // Only the dialog is handled here. If the file exists already, an alert is still open on
        // return and the caller has to answer it.
        click (button (*editor, "SAVE AS"));
        auto& files = find<juce::FileBrowserComponent> (modal());
        // A copy, taken before the name is entered and before Save can close the dialog.
        const auto startFolder = files.getRoot();
        files.setFileName (typed);
        button (modal(), "Save").onClick();
        dispatchMessages();
        return startFolder;
    }

    OrvPresetMenu& browser() { return find<OrvPresetMenu> (*editor); }
    bool isBrowserShown() { return ! findAll<OrvPresetMenu> (*editor).empty(); }
    juce::FileListComponent& column (size_t index) { return *findAll<juce::FileListComponent> (browser()).at (index); }
    juce::Component& entry (size_t index, int rowIndex) { return *column (index).getComponentForRowNumber (rowIndex); }

    /** Waits until the three columns read so, with selected entries in brackets. */
    testing::AssertionResult shows (const juce::String& expected)
    {
        juce::String text;

        const auto matches = [&]
        {
            advance (100ms);
            text.clear();

            for (size_t i = 0; i < 3; ++i)
            {
                auto& model = *column (i).getModel();

                for (int r = 0; r < model.getNumRows(); ++r)
                {
                    const auto name = model.getNameForRow (r).replace (".orv2preset", "");
                    text << (column (i).isRowSelected (r) ? "[" + name + "]" : name) << " ";
                }

                text << "| ";
            }

            // Each column ends in a bar, and the last bar is dropped. Two folders with nothing
            // selected therefore read "Brass Strings | |", the two empty columns leaving just the
            // bars between them.
            return text.dropLastCharacters (2).trim() == expected;
        };

        // On failure the message is the text of the last attempt, so the log shows what the
        // columns really held.
        if (! waitUntil (matches))
            return testing::AssertionFailure() << text;

        advance (20ms);
        return testing::AssertionSuccess();
    }

    // The order of these members matters: the editor refers to the track, so it is created after
    // it and destroyed before it.
    const juce::File presets = OrvGlobalSettings::getPresetsFolder();
    Track track;
    const OpenEditor editor { track };
};

TEST_F (PresetBrowserTest, SaveAsStartsNearTheCurrentPresetAndAsksAboutTheFileReallyWritten)
{
    EXPECT_EQ (presetName(), "Default");
    setGain (-3);
    // The folder Strings does not exist yet and has to be created. The dot in the name must not be
    // taken for the start of an extension, or the file would not be called "Vln. 1.orv2preset".
    EXPECT_EQ (saveAs ("Strings/Vln. 1"), presets);
    EXPECT_FALSE (isAnythingModal());
    EXPECT_EQ (presetName(), "Vln. 1");

    setGain (-9);
    EXPECT_EQ (saveAs ("Vln. 1"), presets.getChildFile ("Strings"));
    EXPECT_THAT (answerAlert ("Cancel"), HasSubstr ("Vln. 1.orv2preset"));
    EXPECT_EQ (gainIn ("Strings/Vln. 1"), -3);

    // A typed extension must not be added a second time: this has to reach the same file and ask
    // the same question.
    saveAs ("Vln. 1.orv2preset");
    answerAlert ("Overwrite");
    EXPECT_EQ (gainIn ("Strings/Vln. 1"), -9);

    // This file has the typed name but no extension. The preset goes to "Notes.orv2preset", so no
    // question about overwriting may appear.
    const auto namesake = createScratchFolder().getChildFile ("Notes");
    namesake.create();
    saveAs (namesake.getFullPathName());
    EXPECT_EQ (presetName(), "Notes");
    // The current preset now lies in the scratch folder, and the dialog starts in the presets
    // folder again.
    EXPECT_EQ (saveAs ("Again"), presets);
}

TEST_F (PresetBrowserTest, TheNameTypedInSaveAsIsInTheEditorsTypeface)
{
    click (button (*editor, "SAVE AS"));
    auto& name = find<juce::TextEditor> (find<juce::FileBrowserComponent> (modal()));
    click (name);

    // The tests share one screen, and a window that another one opens may take the keyboard between two keys. The
    // field then selects all of its text as it gets the keyboard back.
    for (const auto character : juce::String ("Oboe"))
    {
        name.grabKeyboardFocus();
        // Putting the caret at the end also drops a selection; with all text selected, the next
        // key would replace it.
        name.moveCaretToEnd();
        pressKey (name, juce::KeyPress (character, {}, character));
    }

    EXPECT_EQ (name.getText(), "Oboe");
    EXPECT_EQ (name.getFont().getTypefacePtr(), fonts::standard().getTypefacePtr());
    EXPECT_EQ (name.getFont().getHeight(), fonts::standard().getHeight());

    // The look and feel decides which font a label is drawn in, so it is asked instead of the
    // label.
    for (auto* text : findAll<juce::Label> (modal()))
        EXPECT_EQ (text->getLookAndFeel().getLabelFont (*text).getTypefacePtr(), fonts::standard().getTypefacePtr());

    button (modal(), "Cancel").onClick();
    dispatchMessages();
    EXPECT_FALSE (isAnythingModal());
}

TEST_F (PresetBrowserTest, SaveThatFailsSaysSoAndChangesNothing)
{
    saveAs ("/proc/Oboe"); // Read-only even to root.
    EXPECT_THAT (answerAlert(), HasSubstr (PresetFile::cannotWrite));

    createPreset ("Oboe", -4);
    saveAs ("Oboe");

    {
        // The limit holds only while the answer makes the preset be written, and is lifted before
        // the error alert is read.
        const FullDisk fullDisk;
        answerAlert ("Overwrite");
    }

    EXPECT_THAT (answerAlert(), HasSubstr (PresetFile::cannotWrite));
    EXPECT_EQ (presetName(), "Default");
    // The file must still hold its earlier contents, so a write that breaks off may not have
    // touched it.
    EXPECT_EQ (gainIn ("Oboe"), -4);
}

TEST_F (PresetBrowserTest, OverwriteQuestionGoesWithItsInstance)
{
    createPreset ("Oboe", -4);

    {
        Track other;
        dispatchMessages();
        // Selects the second track's row, so the question that follows belongs to that track and
        // has to disappear when the block ends.
        click (label (row (editor, 1), "Name"));
        saveAs ("Oboe");
        EXPECT_TRUE (isAnythingModal());
    }

    dispatchMessages();
    EXPECT_FALSE (isAnythingModal());
    EXPECT_EQ (gainIn ("Oboe"), -4);
}

TEST_F (PresetBrowserTest, ColumnsLeadToAPresetAndADoubleClickLoadsIt)
{
    // The gain is lowered before each use, so the presets get -1, -2, -3 and -4 in this order.
    for (auto decibels = 0; const auto* path : { "Loose", "Brass/Horn", "Strings/Solo", "Strings/Tutti/Celli" })
        createPreset (path, --decibels);

    // Neither of these may show up: the text file is no preset, and the folder lies deeper than
    // three columns reach. "Loose", directly in the presets folder, is not listed either.
    presets.getChildFile ("Strings/Readme.txt").create();
    presets.getChildFile ("Strings/Tutti/Deeper").createDirectory();

    click (label (header (editor), "Preset"));
    ASSERT_TRUE (shows ("Brass Strings | |"));
    click (entry (0, 1));
    ASSERT_TRUE (shows ("Brass [Strings] | Solo Tutti |"));
    // A double click on a folder only opens it, so the gain stays at 0.
    doubleClick (entry (1, 1));
    ASSERT_TRUE (shows ("Brass [Strings] | Solo [Tutti] | Celli"));
    EXPECT_EQ (gain(), 0);

    doubleClick (entry (2, 0));
    EXPECT_FALSE (isBrowserShown());
    EXPECT_EQ (gain(), -4);
    EXPECT_EQ (presetName(), "Celli");

    doubleClick (label (header (editor), "Preset"));
    ASSERT_TRUE (shows ("Brass [Strings] | Solo [Tutti] | [Celli]"));
    click (entry (1, 0));
    ASSERT_TRUE (shows ("Brass [Strings] | [Solo] Tutti |"));
    EXPECT_NO_THROW (label (browser(), "Solo"));

    click (entry (1, 1));
    ASSERT_TRUE (shows ("Brass [Strings] | Solo [Tutti] | Celli"));
    click (entry (0, 0));
    ASSERT_TRUE (shows ("[Brass] Strings | Horn |"));

    file ("Brass/Horn").replaceWithText ("damaged");
    doubleClick (entry (1, 0));
    EXPECT_THAT (answerAlert(), HasSubstr (PresetFile::notAPreset));
    // Celli was loaded with -4, and a damaged file must leave that in place.
    EXPECT_EQ (gain(), -4);
}

TEST_F (PresetBrowserTest, OpensAtTheCurrentPresetListsNewOnesAndFollowsTheEditor)
{
    saveAs ("Strings/Tutti/Celli");
    click (button (*editor, "..."));
    EXPECT_TRUE (shows ("[Strings] | [Tutti] | [Celli]"));

    // The dialog starts beside the current preset, so the new file lands in Strings/Tutti. The
    // open browser has to list it and keep its selection.
    saveAs ("Basses");
    EXPECT_TRUE (shows ("[Strings] | [Tutti] | Basses [Celli]"));

    EXPECT_EQ (browser().getBounds(), juce::Rectangle (300, 142, 800, 400));
    editor->setSize (1200, 700);
    // The browser keeps its size of 800 by 400, and only its position follows the editor.
    EXPECT_EQ (browser().getBounds(), juce::Rectangle (225, 42, 800, 400));

    click (button (browser(), "CLOSE"));
    EXPECT_FALSE (isBrowserShown());
    presets.getChildFile ("Strings/Tutti").deleteRecursively();
    click (button (*editor, "..."));
    // Only the part of the current preset's path that still exists can be selected.
    EXPECT_TRUE (shows ("[Strings] | |"));
}

TEST_F (PresetBrowserTest, EditingATextKeepsWhatWasSavedMeanwhileAndReportsFailure)
{
    saveAs ("Brass/Horn");
    click (button (*editor, "..."));
    ASSERT_TRUE (shows ("[Brass] | [Horn] |"));

    // Another track replaces the file while the browser shows it. Editing a text must keep the new
    // gain of -7, not write back what was read earlier.
    createPreset ("Brass/Horn", -7);
    type (label (browser(), "LIBRARY"), "Ours");
    type (label (browser(), "MICROPHONE POSITION"), "Close");

    {
        const FullDisk fullDisk;
        type (label (browser(), "LIBRARY"), "Lost");
    }

    EXPECT_THAT (answerAlert(), HasSubstr (PresetFile::cannotWrite));
    // After the failed write the field must show the text that is really in the file.
    EXPECT_EQ (label (browser(), "LIBRARY").getText(), "Ours");

    PresetFile written;
    ASSERT_EQ (written.readFromFile (file ("Brass/Horn")), "");
    // The instrument was never filled in, hence the comma at the start.
    EXPECT_EQ (written.getInstrument() + "," + written.getLibrary() + "," + written.getMicrophonePosition(),
               ",Ours,Close");
    EXPECT_EQ (gainIn ("Brass/Horn"), -7);
}
} // namespace
} // namespace orv::test
