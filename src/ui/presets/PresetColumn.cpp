/*
 * Shows one folder's entries in a list that is filled in the background, and reports what is
 * selected there. A rescan makes the rows vanish and return, so the entry to select is kept aside
 * until the owner's calls to finishScan() find the scan done. While it waits, selectionChanged()
 * stays silent.
 */
#include "ui/presets/PresetColumn.h"

#include "core/presets/PresetFile.h"

namespace orv
{
namespace
{
constexpr int rowHeight = 18;
}

PresetColumn::PresetColumn (Lists whatToList, juce::TimeSliceThread& scanThread)
    : lists (whatToList),
      filter (juce::String ("*.") + PresetFile::extension, "*", {}),
      contents (&filter, scanThread)
{
    view.setRowHeight (rowHeight);
    broadcaster.onSelectionChange = [this] { selectionChanged(); };
    broadcaster.onClick = [this] (const juce::File& entry) { juce::NullCheckedInvocation::invoke (onClick, entry); };
    broadcaster.onDoubleClick = [this] (const juce::File& entry)
    { juce::NullCheckedInvocation::invoke (onDoubleClick, entry); };
    view.addListener (&broadcaster);
}

void PresetColumn::showFolder (const juce::File& candidate)
{
    const auto folder = candidate.isDirectory() ? candidate : juce::File();

    if (folder == contents.getDirectory())
        return;

    // Has to go first, or the report at the end of this method would be held back.
    entryToSelect.reset();
    view.deselectAllFiles();
    contents.setDirectory (folder, lists != Lists::presets, lists != Lists::folders);
    // Changes to the list are announced later by default. Delivered now, they reach the view
    // before the selection is reported.
    contents.dispatchPendingMessages();
    selectionChanged();
}

void PresetColumn::rescanAndSelect (const juce::File& entry)
{
    entryToSelect = entry;
    contents.refresh();
}

bool PresetColumn::finishScan()
{
    if (! entryToSelect.has_value())
        return true;

    if (contents.isStillLoading())
        return false;

    // The view must know the new rows before one of them can be selected.
    view.updateContent();

    if (contents.contains (*entryToSelect))
        view.setSelectedFile (*entryToSelect);
    else
        view.deselectAllFiles();

    // If the entry has gone, so must whatever was shown of it.
    if (std::exchange (entryToSelect, std::nullopt) != view.getSelectedFile())
        selectionChanged();

    return true;
}

void PresetColumn::selectionChanged()
{
    if (! entryToSelect.has_value())
        juce::NullCheckedInvocation::invoke (onSelect, view.getSelectedFile());
}
} // namespace orv
