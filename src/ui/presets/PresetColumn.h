#pragma once

#include "ui/presets/FileSelectionBroadcaster.h"

namespace orv
{
/** One column of the preset browser: the contents of a folder, scanned in the background. */
class PresetColumn final
{
public:
    enum class Lists
    {
        folders,
        foldersAndPresets,
        presets
    };

    PresetColumn (Lists, juce::TimeSliceThread& scanThread);

    /** Each is given the entry, which is no file if nothing is selected. */
    std::function<void (const juce::File&)> onSelect, onClick, onDoubleClick;

    /** Anything but a folder empties the column. The folder that is shown already changes nothing. */
    void showFolder (const juce::File&);

    /** Reads the folder again, and selects the entry once finishScan() finds that done. */
    void rescanAndSelect (const juce::File& entry);

    /** False while the scan is still going on. */
    bool finishScan();

    /** What is selected, or is about to be. */
    juce::File getSelection() const { return entryToSelect.value_or (view.getSelectedFile()); }

    juce::Component& getComponent() { return view; }

private:
    void selectionChanged();

    const Lists lists;
    juce::WildcardFileFilter filter;
    juce::DirectoryContentsList contents;
    FileSelectionBroadcaster broadcaster; ///< Outlives the view that calls it.
    juce::FileListComponent view { contents };
    std::optional<juce::File> entryToSelect; ///< While there is one, rows come and go without the user's doing.
};
} // namespace orv
