#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orv::hosting
{
/** Gives the process an unseen screen of its own, where nothing covers a window and nobody else moves the pointer.

    Make it before a library is loaded or a window opened: JUCE stays with the screen it meets first. The server ends
    by itself with the last connection to it, even if the process crashes.
*/
class PrivateScreen
{
public:
    /** Whether the screen starts as a window manager leaves it, with the atoms every JUCE window needs, or without. */
    enum class Start
    {
        managed,
        bare
    };

    /** Throws std::runtime_error if Xvfb does not start. */
    explicit PrivateScreen (Start = Start::managed);
    ~PrivateScreen();

    /** Makes the atoms that a window manager makes. On a bare screen, the host's own JUCE needs them before its first
        window, and looks them up as it first meets the screen. */
    void makeWindowManagerAtoms() const;

    juce::Image takePicture (juce::Rectangle<int> area) const;

private:
    juce::ChildProcess server;
    std::shared_ptr<void> connection;
    const juce::String previousDisplay = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
};
} // namespace orv::hosting
