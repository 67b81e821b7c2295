/*
 * Runs the preset browser, in which a selection travels from left to right: each column's entry
 * decides which folder the next one shows, and the details follow the second and third. Folders
 * are read on the scan thread, while a timer polls finishScans() until every column has its rows
 * and selection back. Showing the menu or a change of the preset parameter starts a new scan, and
 * a double click on a file loads it.
 */
#include "ui/presets/OrvPresetMenu.h"

#include "core/settings/OrvGlobalSettings.h"
#include "ui/widgets/Alerts.h"

namespace orv
{
namespace
{
constexpr int menuWidth = 800, tallestMenu = 400, gapToAnchor = 6;
constexpr int offCentre = 25; ///< The instance controls stand this far right of the editor's middle.
constexpr int titleHeight = 33, menuMargin = 5, columnWidth = 180, columnGap = 2;
} // namespace

OrvPresetMenu::OrvPresetMenu (juce::Component& anchorToUse, juce::Component& editorToUse,
                              PluginInstance& instanceToLoad, const juce::File& startFile)
    : Overlay ("PRESETS", 0.8f),
      anchor (anchorToUse),
      editor (editorToUse),
      instance (instanceToLoad)
{
    auto& [first, second, third] = columns;
    const auto showDetails = [this] (const juce::File& entry) { details.setFile (entry); };

    // A column that changes folder reports an empty selection, which is passed on here. So a new
    // choice in the first column empties the third as well.
    first.onSelect = [this] (const juce::File& entry) { columns[1].showFolder (entry); };
    second.onSelect = [this] (const juce::File& entry)
    {
        columns[2].showFolder (entry);
        details.setFile (entry);
    };
    third.onSelect = second.onClick = third.onClick = showDetails;
    second.onDoubleClick = third.onDoubleClick = [this] (const juce::File& entry) { load (entry); };

    for (auto& column : columns)
        addAndMakeVisible (column.getComponent());

    addAndMakeVisible (details);

    scanThread.startThread();
    takeFile (startFile);

    editor.addChildComponent (this);
    editor.addComponentListener (this);
    placeAboveAnchor();
}

OrvPresetMenu::~OrvPresetMenu()
{
    editor.removeComponentListener (this);
}

void OrvPresetMenu::takeFile (const juce::File& file)
{
    const auto presets = OrvGlobalSettings::getPresetsFolder();

    if (! PresetFile::hasPresetExtension (file) || ! file.existsAsFile() || ! file.isAChildOf (presets))
        return;

    // Comes before the checks on depth, so that the texts appear even if the columns cannot lead
    // to the file.
    details.setFile (file);

    // The way down from the presets folder, an entry for each column. The first column holds no files.
    std::vector<juce::File> way;

    for (auto entry = file; entry.isAChildOf (presets); entry = entry.getParentDirectory())
        way.insert (way.begin(), entry);

    // Strings/Violin/A makes three entries, one for each column. A file right in the presets
    // folder makes one, and the first column could not list it.
    if (way.size() < 2 || way.size() > columns.size())
        return;

    // From left to right, because a change of folder empties the columns after it. In each column
    // the folder comes first, since showFolder() drops an entry that waits to be selected. The
    // entries wait until rescan() starts the timer.
    for (size_t i = 0; i < way.size(); ++i)
    {
        columns[i].showFolder (way[i].getParentDirectory());
        columns[i].rescanAndSelect (way[i]);
    }
}

void OrvPresetMenu::visibilityChanged()
{
    rescan();
}

void OrvPresetMenu::rescan()
{
    if (! isVisible())
        return;

    // The presets folder itself comes into being with the first save.
    columns[0].showFolder (OrvGlobalSettings::getPresetsFolder());

    for (auto& column : columns)
        column.rescanAndSelect (column.getSelection());

    // A copy, as getFile() refers into the very preset that setFile() reads over. Reading again
    // picks up texts that were saved meanwhile.
    details.setFile (juce::File (details.getFile()));
    scanTimer.start();
}

void OrvPresetMenu::finishScans()
{
    // Stops at the first column that is still loading, so a column is finished only after those to
    // its left, whose selection may change its folder.
    if (std::ranges::all_of (columns, &PresetColumn::finishScan))
        scanTimer.stop();
}

void OrvPresetMenu::load (const juce::File& file)
{
    if (file == juce::File() || file.isDirectory())
        return;

    // Hidden before loading, so that a change of the preset parameter causes no rescan.
    setVisible (false);

    if (const auto error = instance.getPresetManager().loadPreset (file); error.isNotEmpty())
        showAlert (*this, "The preset was not loaded", error + "\n\n" + file.getFullPathName());
}

void OrvPresetMenu::placeAboveAnchor()
{
    const auto bottom = editor.getLocalPoint (&anchor, juce::Point<int>()).y - gapToAnchor;
    // Shrinks rather than leaving the editor at the top: an anchor at 500 gives 94 to 494, one at
    // 300 gives 0 to 294.
    const auto top = std::max (0, bottom - tallestMenu);
    setBounds ((editor.getWidth() - menuWidth) / 2 + offCentre, top, menuWidth, bottom - top);
}

void OrvPresetMenu::resized()
{
    auto area = getLocalBounds().reduced (menuMargin).withTop (titleHeight);

    for (auto& column : columns)
        column.getComponent().setBounds (area.removeFromLeft (columnWidth + columnGap).withWidth (columnWidth));

    // The third column has left a gap of 2 behind it, and the remaining 3 bring it up to the
    // menu's margin of 5.
    details.setBounds (area.withTrimmedLeft (menuMargin - columnGap));
}

void OrvPresetMenu::paint (juce::Graphics& g)
{
    Overlay::paint (g);

    const auto drawWell = [&g] (const juce::Component& content)
    {
        OrvLookAndFeel::drawDeepInset (g, content.getBounds());
        g.setColour (colours::black (0.3f));
        g.fillRect (content.getBounds());
    };

    for (auto& column : columns)
        drawWell (column.getComponent());

    drawWell (details);
}
} // namespace orv
