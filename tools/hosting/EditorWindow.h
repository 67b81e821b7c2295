#pragma once

#include "hosting/HostedPlugin.h"
#include "hosting/PrivateScreen.h"

namespace orv::hosting
{
/** An instance's editor in a bare window at the screen's corner, for as long as this lives. Message thread. */
class EditorWindow
{
public:
    /** Throws std::runtime_error if there is no editor. */
    EditorWindow (HostedPlugin&, const PrivateScreen&);

    /** What the screen shows of the window now. The plug-in paints in its own time, as messages are dispatched. */
    juce::Image takePicture() const;

    /** False while the window is still all of one colour. */
    bool isPainted() const;

private:
    const PrivateScreen& screen;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace orv::hosting
