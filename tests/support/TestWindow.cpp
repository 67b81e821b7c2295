/*
 * Puts a component on the desktop without showing it to the window system. Adding a TestWindow to
 * the desktop makes JUCE call createNewPeer(), whose OffscreenPeer keeps the bounds in memory and
 * ignores requests to draw, focus or move to the front. OpenEditor takes an editor down again in
 * the order that JUCE expects.
 */
#include "support/TestWindow.h"

namespace orv::test
{
namespace
{
/** Stands in for the window system: always showing, always focused, and never drawn. */
class OffscreenPeer final : public juce::ComponentPeer
{
public:
    OffscreenPeer (juce::Component& owner, int flags) : ComponentPeer (owner, flags) { hiddenWindow.addToDesktop (0); }

    void* getNativeHandle() const override { return hiddenWindow.getWindowHandle(); }

    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // The point is relative to the window, so the position is dropped and only the size counts.
    bool contains (juce::Point<int> point, bool) const override { return bounds.withZeroOrigin().contains (point); }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;
    // With the window at (100, 50), the local point (10, 10) becomes (110, 60), and
    // globalToLocal() reverses that.
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }

    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}

private:
    juce::Component hiddenWindow; ///< JUCE wants a real one to set the mouse cursor on.
    juce::Rectangle<int> bounds;
};
} // namespace

TestWindow::TestWindow (juce::Component& content)
{
    setSize (2000, 1200);
    addAndMakeVisible (content);
    addToDesktop (0);
    setVisible (true);
}

juce::ComponentPeer* TestWindow::createNewPeer (int styleFlags, void*)
{
    // The component that is added to the desktop owns its peer and deletes it.
    return new OffscreenPeer (*this, styleFlags);
}

OpenEditor::~OpenEditor()
{
    // The processor has to forget the editor first, since JUCE asserts in the editor's destructor
    // that it is no longer the active one. The processor must therefore outlive this object.
    editor->processor.editorBeingDeleted (editor.get());
    editor.reset();
    // Delivers what the closing editor has posted, so that it does not reach the next test.
    dispatchMessages();
}
} // namespace orv::test
