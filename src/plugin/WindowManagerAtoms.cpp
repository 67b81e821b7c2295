#include "plugin/WindowManagerAtoms.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX || JUCE_BSD
    #include <dlfcn.h>
#endif

namespace orv
{
void makeWindowManagerAtoms()
{
#if JUCE_LINUX || JUCE_BSD
    // Xlib's header defines macros that clash with JUCE's names, so these are its C functions as it exports them.
    struct Display;
    using OpenDisplay = Display* (*) (const char* name);
    using InternAtoms = int (*) (Display*, char** names, int count, int onlyIfExists, unsigned long* atoms);
    using CloseDisplay = int (*) (Display*);

    // The atoms that JUCE 7 looks up with only_if_exists as it opens its connection, and then uses unchecked.
    static constexpr std::array names { "WM_PROTOCOLS",        "WM_TAKE_FOCUS",   "WM_DELETE_WINDOW",
                                        "_NET_WM_PING",        "WM_CHANGE_STATE", "WM_STATE",
                                        "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE",   "_NET_WM_STATE_HIDDEN" };

    // Xlib stays loaded, as JUCE is about to load it anyway: unloaded, it would leave what it allocated unreachable.
    auto* xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NODELETE);

    if (xlib == nullptr)
        return;

    const auto open = reinterpret_cast<OpenDisplay> (dlsym (xlib, "XOpenDisplay"));
    const auto intern = reinterpret_cast<InternAtoms> (dlsym (xlib, "XInternAtoms"));
    const auto close = reinterpret_cast<CloseDisplay> (dlsym (xlib, "XCloseDisplay"));

    if (open == nullptr || intern == nullptr || close == nullptr)
        return;

    if (auto* display = open (nullptr))
    {
        // One round trip: the server has made them when it answers, and keeps them while any client is connected.
        std::array<unsigned long, names.size()> atoms {};
        intern (display, const_cast<char**> (names.data()), static_cast<int> (names.size()), 0, atoms.data());
        close (display);
    }
#endif
}
} // namespace orv
