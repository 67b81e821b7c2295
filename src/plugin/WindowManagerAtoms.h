#pragma once

namespace orv
{
/** Makes, on the X server that $DISPLAY names, the atoms that a window manager makes and that JUCE takes for granted.

    JUCE looks them up once, as its message thread first meets the server, and only if they exist; on a server without
    a window manager it then gives each window a property named by atom 0, a BadAtom error, and Xlib's default error
    handler, which most hosts keep, ends the process. So call this before that: as the library is loaded.

    Any thread: it opens a connection of its own for the moment. Does nothing without a server, or without X11.
*/
void makeWindowManagerAtoms();
} // namespace orv
