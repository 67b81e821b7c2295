#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** Turns what the user does in one file list into calls. Message thread. */
class FileSelectionBroadcaster final : public juce::FileBrowserListener
{
public:
    std::function<void()> onSelectionChange;
    std::function<void (const juce::File&)> onClick, onDoubleClick;

private:
    void selectionChanged() override { juce::NullCheckedInvocation::invoke (onSelectionChange); }
    void fileClicked (const juce::File& file, const juce::MouseEvent&) override
    {
        juce::NullCheckedInvocation::invoke (onClick, file);
    }
    void fileDoubleClicked (const juce::File& file) override
    {
        juce::NullCheckedInvocation::invoke (onDoubleClick, file);
    }
    void browserRootChanged (const juce::File&) override {}
};
} // namespace orv
