#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

// What a test program sets up before it starts JUCE.

namespace orv::test
{
/** Points the process at an empty home folder, so that no test can touch the user's settings or presets. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (mkdtemp (path.data()) == nullptr)
            std::abort();

        setenv ("HOME", path.c_str(), 1);
        unsetenv ("XDG_CONFIG_HOME");
    }

    ~TemporaryHome() { std::filesystem::remove_all (path); }

private:
    std::string path = std::filesystem::temp_directory_path() / "orvanta-home-XXXXXX";
};

/** What Xlib calls for each failed request, on whichever thread reads the connection. */
using DisplayErrorHandler = int (*) (void* display, void* error);

/** Returns the handler before. Null stands for Xlib's own, which ends the process.

    Xlib stays loaded until the program ends. Unloaded on the way out, it would take what its own statics point to out
    of the leak checker's sight, which then reports that memory as lost.
*/
inline DisplayErrorHandler setDisplayErrorHandler (DisplayErrorHandler handler)
{
    using Setter = DisplayErrorHandler (*) (DisplayErrorHandler);
    auto* xlib = dlopen ("libX11.so.6", RTLD_NOW | RTLD_NODELETE);

    if (auto* setHandler = xlib != nullptr ? reinterpret_cast<Setter> (dlsym (xlib, "XSetErrorHandler")) : nullptr)
        return setHandler (handler);

    return nullptr;
}

/** Keeps a failed request to the X server from ending the program, which Xlib's own handler would do. */
inline void ignoreDisplayErrors()
{
    setDisplayErrorHandler ([] (void*, void*) { return 0; });
}
} // namespace orv::test
