#pragma once

#include "support/Session.h"
#include "ui/OrvUserInterface.h"

namespace orv::test
{
/** A host's window around a component, which makes it take the mouse and the keyboard (see UserActions.h).

    The window system never sees it, so tests that share a display cannot take the focus from each other.
*/
class TestWindow final : public juce::Component
{
public:
    explicit TestWindow (juce::Component& content);

private:
    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override;
};

/** A track's editor, open in a window. */
class OpenEditor
{
public:
    explicit OpenEditor (Track& track) : editor (track.processor().createEditorIfNeeded()), window (*editor) {}
    ~OpenEditor();

    OrvUserInterface& operator*() const { return static_cast<OrvUserInterface&> (*editor); }
    OrvUserInterface* operator->() const { return &**this; }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    TestWindow window;
};
} // namespace orv::test
