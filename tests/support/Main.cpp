#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <filesystem>

namespace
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
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    return RUN_ALL_TESTS();
}
