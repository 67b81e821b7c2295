#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orv::hosting
{
/** Gives the process an unseen screen of its own, where nothing covers a window and nobody else moves the pointer.

    Make it before a library is loaded or a window opened: JUCE stays with the screen it meets first. No window manager
    runs there; JUCE makes what it needs of one.
*/
class PrivateScreen
{
public:
    /** Starts a server of its own, which ends by itself with the last connection to it, even if the process crashes.
        Throws std::runtime_error if Xvfb does not start. */
    PrivateScreen();

    /** Connects to a server that someone else starts and stops. Throws std::runtime_error if there is none. */
    explicit PrivateScreen (const juce::String& display);

    ~PrivateScreen();

    juce::Image takePicture (juce::Rectangle<int> area) const;

private:
    void connect (const juce::String& display);

    juce::ChildProcess server;
    std::shared_ptr<void> connection;
    const juce::String previousDisplay = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
};
} // namespace orv::hosting
