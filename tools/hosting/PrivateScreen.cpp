/*
 * Connects to an X server, its own Xvfb or a given one, points DISPLAY at it for libraries that
 * open their own connections, and reads pixels back from its root window. The connection is held
 * as long as the object lives, which keeps its own server from ending between two windows. The
 * destructor puts DISPLAY back.
 */
#include "hosting/PrivateScreen.h"

#include <X11/Xutil.h>

namespace orv::hosting
{
PrivateScreen::PrivateScreen()
{
    // The server finds a free display, and prints its number once it is ready.
    server.start ("Xvfb -displayfd 1 -terminate -screen 0 1920x1200x24 -dpi 96", juce::ChildProcess::wantStdOut);
    juce::String name = ":";

    // One byte at a time, since asking for more would wait on a server that goes on running. If it
    // did not start, the name stays ":" and connect() throws.
    for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
        name << digit;

    connect (name);
}

PrivateScreen::PrivateScreen (const juce::String& display)
{
    connect (display);
}

void PrivateScreen::connect (const juce::String& display)
{
    // The deleter runs for a null pointer too, hence its test.
    connection = { XOpenDisplay (display.toRawUTF8()),
                   [] (Display* opened) { return opened && XCloseDisplay (opened); } };

    if (connection == nullptr)
        throw std::runtime_error ("cannot connect to the X server at " + display.toStdString());

    setenv ("DISPLAY", display.toRawUTF8(), 1);
}

PrivateScreen::~PrivateScreen()
{
    setenv ("DISPLAY", previousDisplay.toRawUTF8(), 1);
}

// JUCE 7 has a function for this, whose pictures let go of other pictures' shared memory.
juce::Image PrivateScreen::takePicture (juce::Rectangle<int> area) const
{
    auto* display = static_cast<Display*> (connection.get());
    auto* shown = XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(), unsigned (area.getWidth()),
                             unsigned (area.getHeight()), AllPlanes, ZPixmap);

    if (shown == nullptr)
        throw std::runtime_error ("the window is not on the screen");

    juce::Image picture (juce::Image::RGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::writeOnly);

    // The alpha is filled in here: a pixel of 0x00aeef becomes 0xff00aeef.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.setPixelColour (x, y, juce::Colour (juce::uint32 (0xff000000 | XGetPixel (shown, x, y))));

    XDestroyImage (shown);
    return picture;
}
} // namespace orv::hosting
