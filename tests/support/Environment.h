#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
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

/** A display without a window manager lacks some atoms that JUCE names, and by default Xlib exits over that. */
inline void ignoreDisplayErrors()
{
    using ErrorHandler = int (*) (void* display, void* error);
    static juce::DynamicLibrary xlib ("libX11.so.6");

    if (auto* setHandler = reinterpret_cast<ErrorHandler (*) (ErrorHandler)> (xlib.getFunction ("XSetErrorHandler")))
        setHandler ([] (void*, void*) { return 0; });
}
} // namespace orv::test
