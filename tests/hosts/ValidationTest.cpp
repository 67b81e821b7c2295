// What the strictest of hosts and validators put a plug-in through.

#include "hosts/Libraries.h"
#include "hosts/Processes.h"

#include "hosting/EditorWindow.h"
#include "support/Environment.h"
#include "support/Signals.h"
#include "support/UserActions.h"
#include "ui/panels/LevelPanels.h"

#include <fcntl.h>
#include <thread>

namespace orv::test
{
namespace
{
constexpr Vector3d stageLeft { -6, 3, 1.5f }, stageRight { 6, 3, 1.5f };
constexpr int outputGainIndex = 4;

bool isFinite (const juce::AudioBuffer<float>& buffer)
{
    const auto length = buffer.getNumSamples();
    return std::isfinite (buffer.getRMSLevel (0, 0, length) + buffer.getRMSLevel (1, 0, length));
}

bool isSilent (const juce::AudioBuffer<float>& buffer)
{
    return buffer.getMagnitude (0, buffer.getNumSamples()) < 1.0e-4f;
}

/** Neither silence nor an input that merely passed through sounds like this. */
bool comesFromTheLeft (const juce::AudioBuffer<float>& buffer)
{
    const auto length = buffer.getNumSamples();
    return buffer.getRMSLevel (0, 0, length) > 0.02f + 1.3f * buffer.getRMSLevel (1, 0, length);
}

/** Does something over and over on a thread of its own. */
class Repeatedly
{
public:
    explicit Repeatedly (std::function<void (juce::Random&)> action)
        : thread (
            [this, action] (std::stop_token stop)
            {
                for (juce::Random random; ! stop.stop_requested(); ++count)
                {
                    action (random);
                    std::this_thread::sleep_for (1ms); // A thousand rounds outlast several ticks of every timer.
                }
            })
    {
    }

    /** Dispatches messages meanwhile. Slowness is no failure; a round that never ends is. */
    bool waitForMore (int times) const
    {
        for (const int target = count + times; count < target;)
            if (! waitUntil ([this, seen = count.load()] { return count > seen; }))
                return false;

        return true;
    }

private:
    std::atomic<int> count { 0 };
    std::jthread thread;
};

/** An audio thread that plays noise through a prepared instance, in blocks of any size from none to the largest. */
class Playback : public Repeatedly
{
public:
    explicit Playback (HostedPlugin& plugin)
        : Repeatedly (
            [&plugin] (juce::Random& random)
            {
                auto block = makeStereoNoise (random.nextInt (plugin->getBlockSize() + 1));
                juce::MidiBuffer midi;
                plugin->processBlock (block, midi);
                EXPECT_TRUE (isFinite (block));
            })
    {
    }
};

/** Plays noise, live, until the timers have done their work. */
bool playUntil (HostedPlugin& plugin, bool (*soundsRight) (const juce::AudioBuffer<float>&))
{
    return waitUntil (
        [&]
        {
            auto buffer = makeStereoNoise (8192);

            forEachRaggedBlock (buffer.getNumSamples(), plugin->getBlockSize(),
                                [&] (int start, int length)
                                {
                                    juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, start, length);
                                    plugin.process (block);
                                });

            EXPECT_TRUE (isFinite (buffer));
            return soundsRight (buffer);
        });
}

/** Where an editor has the cap of its output fader, found in a look-alike that is not from the library. */
juce::Point<int> locateOutputFader()
{
    Track track;
    const OpenEditor editor (track);
    auto& fader = find<juce::Slider> (find<OutputControls> (*editor));
    const auto cap = juce::roundToInt (fader.getPositionOfValue (fader.getValue()));
    return editor->getLocalPoint (&fader, juce::Point (fader.getWidth() / 2, cap));
}

void dragPointer (juce::Point<int> from, juce::Point<int> to)
{
    const auto moveTo = [] (auto point) { return " mousemove " + point.toString().removeCharacters (","); };
    juce::ChildProcess xdotool;
    ASSERT_TRUE (xdotool.start ("xdotool" + moveTo (from) + " mousedown 1" + moveTo (to) + " mouseup 1"));
    ASSERT_TRUE (waitUntil ([&] { return ! xdotool.isRunning(); }));
}

/** For as long as this lives, a failed request to the X server ends the process, as it does in most hosts. */
class DisplayErrorsEndTheHost
{
public:
    DisplayErrorsEndTheHost() : previous (setDisplayErrorHandler (nullptr)) {}
    ~DisplayErrorsEndTheHost() { setDisplayErrorHandler (previous); }

private:
    const DisplayErrorHandler previous;
};

/** Notes what a host that writes automation would see of a parameter. */
struct AutomationRecorder final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override { changes += isTouched ? 1 : 0; }

    void parameterGestureChanged (int, bool isStarting) override
    {
        isTouched = isStarting;
        gestures += isStarting ? 0 : 1;
    }

    std::atomic<bool> isTouched { false };
    std::atomic<int> changes { 0 }, gestures { 0 };
};

/** Drags the output fader's cap down, until the host hears of a gesture or it is clear that none comes. */
void dragDown (juce::Point<int> cap, const AutomationRecorder& recorder)
{
    // On a busy machine the window can be painted before the window system hands it the pointer.
    for (int attempt = 0; attempt < 6 && recorder.gestures == 0; ++attempt)
    {
        dragPointer (cap, cap.translated (0, 40));
        waitUntil ([&] { return recorder.gestures > 0; }, std::chrono::seconds (20));
    }
}

/** An X server without a window manager that resets whenever its last client leaves, as a bare one does: it then
    forgets every atom made on it. Nothing of the test connects to it.
*/
class ResettingScreen
{
public:
    ResettingScreen()
    {
        if (pipe2 (fromServer.data(), O_CLOEXEC) != 0)
            throw std::runtime_error ("no pipe");

        // Neither -noreset nor -terminate. It takes a free display, and prints its number once it is ready.
        server.emplace (
            std::vector<std::string> { "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-dpi", "96" },
            std::map<std::string, std::string> {}, fromServer[1]);
        close (fromServer[1]);

        for (char digit = 0; read (fromServer[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;

        if (display == ":")
            throw std::runtime_error ("Xvfb did not start");
    }

    ~ResettingScreen()
    {
        server.reset();
        close (fromServer[0]);
    }

    const std::string& getDisplay() const { return display; }

private:
    std::array<int, 2> fromServer {};
    std::optional<Program> server;
    std::string display = ":";
};

bool isSamePicture (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

// JUCE's host does not resume a VST 2.4 that is running, which therefore meets each larger block unannounced.
TEST_P (BuiltLibrary, PlaysOnThroughEveryRateAndBlockSizeWithoutARelease)
{
    auto plugin = load();
    seat (plugin, stageLeft);

    const std::array blockSizes { 64, 2048, 32, 1000, 4096, 127 };

    for (size_t i = 0; i < commonSampleRates.size(); ++i)
    {
        SCOPED_TRACE (commonSampleRates[i]);
        plugin.prepare (commonSampleRates[i], blockSizes[i], Pace::live);
        ASSERT_TRUE (playUntil (plugin, comesFromTheLeft));

        plugin->reset();
        ASSERT_TRUE (playUntil (plugin, comesFromTheLeft));
    }
}

TEST_P (BuiltLibrary, TakesRandomParameterValuesFromSeveralThreads)
{
    auto plugin = load();
    seat (plugin, stageLeft);
    plugin.prepare (48000.0, 256, Pace::live);
    ASSERT_TRUE (playUntil (plugin, comesFromTheLeft));

    const auto& parameters = plugin->getParameters();
    std::vector<float> initialValues;

    for (const auto* parameter : parameters)
        initialValues.push_back (parameter->getValue());

    const auto automate = [&] (juce::Random& random)
    {
        const std::array values { 0.0f, 1.0f, random.nextFloat(), random.nextFloat() };
        parameters[random.nextInt (parameters.size())]->setValue (values[size_t (random.nextInt (4))]);
    };

    {
        const Playback playback (plugin);
        const Repeatedly first (automate), second (automate), third (automate);
        ASSERT_TRUE (playback.waitForMore (1000) && first.waitForMore (1000));
    }

    // Not on the message thread, where JUCE's VST3 host would let these overtake random values that it still holds.
    const auto setAll = [&] (const std::vector<float>& values)
    {
        const std::jthread thread (
            [&]
            {
                for (int i = 0; i < parameters.size(); ++i)
                    parameters[i]->setValue (values[size_t (i)]);
            });
    };

    // It still follows: into silence, and back.
    setAll (std::vector (initialValues.size(), 0.0f));
    EXPECT_TRUE (playUntil (plugin, isSilent));
    setAll (initialValues);
    EXPECT_TRUE (playUntil (plugin, comesFromTheLeft));
}

TEST_P (BuiltLibrary, SavesAndRestoresOnABackgroundThreadWhileItPlays)
{
    auto plugin = load(), neighbour = load();
    seat (plugin, stageLeft);
    const auto original = plugin.save();
    plugin.prepare (48000.0, 256, Pace::live);
    neighbour.prepare (48000.0, 256, Pace::live);
    ASSERT_TRUE (playUntil (plugin, comesFromTheLeft));

    {
        const Playback playback (plugin), neighbourPlayback (neighbour);
        const Repeatedly restoring (
            [&] (juce::Random& random)
            {
                const std::array rooms { fourCharacterCode ("Chur"), fourCharacterCode ("Stdi") };
                auto state = plugin.save();
                state[parameters::instanceName] = juce::String (random.nextInt());
                state[parameters::groupId] = 1 + random.nextInt (2);
                state[parameters::roomId] = rooms[size_t (random.nextInt (2))];
                plugin.restore (state);

                EXPECT_TRUE (plugin.save()[parameters::instanceName] == state[parameters::instanceName]);
                seat (plugin, stageRight);
            });

        ASSERT_TRUE (playback.waitForMore (1000) && restoring.waitForMore (300));
    }

    plugin.restore (original);
    EXPECT_TRUE (playUntil (plugin, comesFromTheLeft));
}

TEST_P (BuiltLibrary, EditorOpensAndClosesAgainAndAgainWhileItPlays)
{
    const hosting::PrivateScreen screen;
    auto plugin = load();
    seat (plugin, stageLeft);
    plugin.prepare (48000.0, 256, Pace::live);

    {
        const Playback playback (plugin);

        for (int round = 0; round < 8; ++round)
        {
            const hosting::EditorWindow window (plugin, screen);

            // Every other one is closed before it has had time for anything.
            if (round % 2 == 1)
            {
                ASSERT_TRUE (waitUntil ([&] { return window.isPainted(); }) && playback.waitForMore (50));
            }
        }
    }

    EXPECT_TRUE (playUntil (plugin, comesFromTheLeft));
}

// Hosts meet the screen in either order: a scanner may load the library long before the editor opens. Where the host
// connects first, the server cannot reset in between.
TEST_P (BuiltLibrary, EditorOpensOnAScreenWithoutAWindowManagerThatResetsWithItsLastClient)
{
    constexpr std::array meetings { "the host connects, then loads", "the host loads, then connects" };

    if (const auto meeting = getCaseRunAlone())
    {
        const DisplayErrorsEndTheHost asInMostHosts;
        const juce::String display = std::getenv ("DISPLAY");
        std::optional<hosting::PrivateScreen> screen;

        if (*meeting == meetings[0])
            screen.emplace (display);

        auto plugin = load();

        if (! screen)
            screen.emplace (display);

        const hosting::EditorWindow window (plugin, *screen);
        EXPECT_TRUE (waitUntil ([&] { return window.isPainted(); }));
        return;
    }

    for (const std::string meeting : meetings)
    {
        SCOPED_TRACE (meeting);
        const ResettingScreen screen;
        EXPECT_EQ (runThisTestAlone (screen.getDisplay(), meeting, 2min), exitedCleanly);
    }
}

TEST_P (BuiltLibrary, HostFollowsAFaderThatIsDraggedInTheEditor)
{
    const hosting::PrivateScreen screen;
    const auto cap = locateOutputFader();

    AutomationRecorder recorder;
    auto plugin = load();
    auto& gain = *plugin->getParameters()[outputGainIndex];
    gain.addListener (&recorder);

    const hosting::EditorWindow window (plugin, screen);
    ASSERT_TRUE (waitUntil ([&] { return window.isPainted(); }));

    dragDown (cap, recorder);
    ASSERT_GT (recorder.gestures, 0);

    const double decibels = plugin.save()[parameters::outputGain];
    EXPECT_LT (decibels, -3.0);
    EXPECT_NEAR (gain.getCurrentValueAsText().getDoubleValue(), decibels, 0.06);
    EXPECT_GT (recorder.changes, 0);
}

// The editors of a library's instances share the host's run loop, through which the host serves the library's messages.
TEST_P (BuiltLibrary, EditorStaysLiveWhenAnotherInstancesEditorIsDestroyed)
{
    const hosting::PrivateScreen screen;
    const auto cap = locateOutputFader();

    AutomationRecorder recorder;
    auto plugin = load(), other = load();
    plugin->getParameters()[outputGainIndex]->addListener (&recorder);

    // Both at the screen's corner, the one that stays on top.
    auto destroyed = std::make_unique<hosting::EditorWindow> (other, screen);
    const hosting::EditorWindow window (plugin, screen);
    ASSERT_TRUE (waitUntil ([&] { return window.isPainted(); }));
    destroyed.reset();

    // It is drawn anew for each new seat, twice: a frame under way when the other closed shows only once.
    for (const auto position : { stageRight, stageLeft })
    {
        const auto before = window.takePicture();
        seat (plugin, position);
        ASSERT_TRUE (waitUntil ([&] { return ! isSamePicture (window.takePicture(), before); }));
    }

    dragDown (cap, recorder);
    EXPECT_GT (recorder.gestures, 0);
}

TEST_P (BuiltLibrary, BounceSoundsAsStoredFromItsFirstBlock)
{
    for (const auto announced : { Pace::offline, Pace::live })
    {
        SCOPED_TRACE (announced == Pace::offline ? "announced when preparing" : "first said with the first block");
        auto plugin = load();
        seat (plugin, stageLeft);
        plugin.prepare (48000.0, 1024, announced);
        plugin->setNonRealtime (true);

        // The same noise twice, with time for the reflections to die away in between.
        auto first = makeStereoNoise (1024), later = first;
        juce::AudioBuffer<float> pause (2, 48000);
        pause.clear();

        for (auto* buffer : { &first, &pause, &later })
            plugin.process (*buffer);

        EXPECT_TRUE (comesFromTheLeft (first));
        EXPECT_NEAR (first.getRMSLevel (0, 0, 1024) / later.getRMSLevel (0, 0, 1024), 1.0f, 0.01f);
    }
}

TEST_P (BuiltLibrary, AutomationIsNotLateInABounce)
{
    auto plugin = load();
    plugin.prepare (48000.0, 512, Pace::offline);

    auto before = makeStereoNoise (4800), after = makeStereoNoise (12000);
    plugin.process (before);
    plugin->getParameters()[outputGainIndex]->setValue (0.0f);
    plugin.process (after);

    // The gain's ramp takes 9600 samples.
    EXPECT_GT (before.getMagnitude (0, 4800), 0.1f);
    EXPECT_GT (after.getMagnitude (0, 512), 0.1f);
    EXPECT_LT (after.getMagnitude (9700, 2300), 1.0e-3f);
}
} // namespace orv::test
