#include "support/Signals.h"
#include "support/UserActions.h"
#include "ui/stage/StageComponent.h"

// The whole road, with nothing stood in for: the X server's pointer, the editor in a real window, and the audio.

namespace orv::test
{
namespace
{
constexpr auto privateScreenVariable = "ORVANTA_ON_PRIVATE_SCREEN";

/** Runs the current test in a process of its own, on a screen where nobody else has a window or moves the pointer.
    A process cannot change screens once JUCE has opened one.
*/
void runAgainOnPrivateScreen()
{
    // The server takes a free display, prints its number when it is ready, and ends with its last client.
    juce::ChildProcess server;
    ASSERT_TRUE (server.start ("Xvfb -displayfd 1 -screen 0 2400x1400x24 -terminate", juce::ChildProcess::wantStdOut));
    juce::String display;

    for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
        display << digit;

    ASSERT_TRUE (display.isNotEmpty()) << "Xvfb did not start";

    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    const auto command = juce::String ("DISPLAY=:") + display + " " + privateScreenVariable + "=1 "
                         + juce::File ("/proc/self/exe").getLinkedTarget().getFullPathName().quoted()
                         + " --gtest_filter=" + test.test_suite_name() + "." + test.name();
    EXPECT_EQ (std::system (command.toRawUTF8()), 0);

    if (! server.waitForProcessToFinish (5000))
        server.kill();
}

void xdotool (const juce::String& arguments)
{
    ASSERT_EQ (std::system (("xdotool " + arguments).toRawUTF8()), 0);
}

/** The editor in a window on the screen, scaled the way a format's wrapper scales it. */
class HostWindow final : public juce::Component
{
public:
    HostWindow (Track& track, float hostScale) : editor (track.processor().createEditorIfNeeded()), scale (hostScale)
    {
        editor->setScaleFactor (scale);
        addAndMakeVisible (*editor);
        setBounds (editor->getBoundsInParent().withPosition (130, 70));
        addToDesktop (0);
        setVisible (true);
    }

    ~HostWindow() override { editor->processor.editorBeingDeleted (editor.get()); }

    /** Waits for each step to arrive before it takes the next. */
    void dragSource (Vector3d destination)
    {
        auto& canvas = find<StageCanvas> (*editor);
        auto& source = find<SoundSourceComponent> (canvas);
        auto& handle = find<PositionControl> (source);
        const auto target = canvas.stageToPixelRounded (destination);

        movePointer (canvas, source.getBounds().getCentre());
        ASSERT_TRUE (waitUntil ([&] { return handle.isMouseOver(); }));
        xdotool ("mousedown 1");
        ASSERT_TRUE (waitUntil ([&] { return handle.isMouseButtonDown(); }));
        movePointer (canvas, target);
        ASSERT_TRUE (waitUntil ([&] { return source.getBounds().getCentre().getDistanceFrom (target) <= 2; }));
        xdotool ("mouseup 1");
        ASSERT_TRUE (waitUntil ([&] { return ! handle.isMouseButtonDown(); }));
    }

private:
    void movePointer (juce::Component& component, juce::Point<int> point)
    {
        const auto onScreen = getPosition() + editor->getLocalPoint (&component, point) * scale;
        xdotool ("mousemove " + juce::String (onScreen.x) + " " + juce::String (onScreen.y));
    }

    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    const float scale;
};

class RealPointer : public Session, public testing::WithParamInterface<float>
{
protected:
    /** How much louder noise comes out on the left than on the right, once all glides have ended. */
    float measureBalanceDb (Track& track)
    {
        constexpr int length = 24000;
        float balance = 0.0f;

        for (int round = 0; round < 4; ++round)
        {
            settle();
            auto left = makeNoise (length), right = left;
            auto buffer = referTo (left, right, 0, length);
            track.processInBlocks (buffer);
            balance = 20.0f * std::log10 (buffer.getRMSLevel (0, 0, length) / buffer.getRMSLevel (1, 0, length));
        }

        return balance;
    }
};
} // namespace

TEST_P (RealPointer, TheSoundComesFromTheSideThatItsSourceIsDraggedTo)
{
    if (std::getenv (privateScreenVariable) == nullptr)
        return runAgainOnPrivateScreen();

    Track track (48000, 512);
    settle();
    HostWindow window (track, GetParam());

    ASSERT_NO_FATAL_FAILURE (window.dragSource ({ -5, 0, 0 }));
    EXPECT_NEAR (SoundSourceSetup::fromVar (track.store().getValue (parameters::soundSourceSetup)).position.x, -5,
                 0.15);
    EXPECT_GT (measureBalanceDb (track), 3.0f);

    ASSERT_NO_FATAL_FAILURE (window.dragSource ({ 5, 0, 0 }));
    EXPECT_LT (measureBalanceDb (track), -3.0f);
}

INSTANTIATE_TEST_SUITE_P (AtHostScale, RealPointer, testing::Values (1.0f, 1.5f));
} // namespace orv::test
