#include "plugin/OrvAudioProcessor.h"
#include "ui/OrvUserInterface.h"
#include "ui/stage/StageComponent.h"

#include <benchmark/benchmark.h>

// The message thread while a source is dragged across a full stage. One iteration is one step of the pointer: the
// drag event, and the repaint of what it moved, as a window would ask for it.

namespace orv
{
namespace
{
using namespace std::chrono_literals;

constexpr int stageSize = 64;
constexpr auto frame = 17ms; // A little longer than one of 60 Hz, to come out even with the timers.

template <typename Type>
Type& findIn (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            return *match;

        try
        {
            return findIn<Type> (*child);
        }
        catch (const std::out_of_range&)
        {
        }
    }

    throw std::out_of_range ("not shown");
}

/** An editor on a group of 64, painted into a picture of itself as a window would paint it. */
class FullStage
{
public:
    explicit FullStage (float hostScale) : scale (hostScale)
    {
        constexpr int sampleRate = 48000, blockSize = 256;

        while (std::ssize (plugins) < stageSize)
        {
            auto& plugin = *plugins.emplace_back (OrvAudioProcessor::create());
            plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
            plugin.prepareToPlay (sampleRate, blockSize);
        }

        clock.advance (1500ms);
        editor.reset (plugins.front()->createEditorIfNeeded());
        editor->setScaleFactor (scale);
        clock.advance (1500ms);

        canvas = &findIn<StageCanvas> (*editor);
        source = &findIn<SoundSourceComponent> (*canvas);
        handle = &findIn<PositionControl> (*source);

        if (canvas->getNumChildComponents() != stageSize + 1)
            throw std::logic_error ("the stage does not show every instance");

        const auto size = (editor->getLocalBounds().toFloat() * scale).getSmallestIntegerContainer();
        window = juce::Image (juce::Image::RGB, size.getWidth(), size.getHeight(), true);
        repaint (editor->getLocalBounds());
    }

    ~FullStage() { plugins.front()->editorBeingDeleted (editor.get()); }

    /** Drags the source on round a circle, a quarter of a metre a step. */
    void step()
    {
        turn += 0.05f;
        const Vector3d target { 5.0f * std::sin (turn), 5.0f + 3.0f * std::cos (turn), 0.0f };

        const auto before = source->getBoundsInParent();
        handle->mouseDrag (createDragTo (canvas->stageToPixelRounded (target)));
        const auto moved = before.getUnion (source->getBoundsInParent());

        if (source->getBounds() == before)
            throw std::logic_error ("the source stays where it was");

        repaint (editor->getLocalArea (canvas, moved));
    }

    ManualClock clock;

private:
    juce::MouseEvent createDragTo (juce::Point<int> onCanvas) const
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 onCanvas.toFloat(),
                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                 juce::MouseInputSource::defaultPressure,
                 juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation,
                 juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY,
                 canvas,
                 handle,
                 now,
                 onCanvas.toFloat(),
                 now,
                 1,
                 true };
    }

    void repaint (juce::Rectangle<int> area)
    {
        juce::Graphics g (window);
        g.addTransform (juce::AffineTransform::scale (scale));
        g.reduceClipRegion (area);
        editor->paintEntireComponent (g, true);
    }

    const float scale;
    std::vector<std::unique_ptr<OrvAudioProcessor>> plugins;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    StageCanvas* canvas = nullptr;
    SoundSourceComponent* source = nullptr;
    PositionControl* handle = nullptr;
    juce::Image window;
    float turn = 0.0f;
};

void stageDrag (benchmark::State& state, float hostScale)
{
    FullStage stage (hostScale);

    for (auto _ : state)
        stage.step();
}

BENCHMARK_CAPTURE (stageDrag, unscaled, 1.0f);
BENCHMARK_CAPTURE (stageDrag, scaled, 1.5f);

/** Each step also runs the timers that fall into its frame: the panels, the meters and the audio's renders. */
void stageDragFrames (benchmark::State& state)
{
    FullStage stage (1.0f);
    std::chrono::duration<double, std::nano> worst {};

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        stage.step();
        stage.clock.advance (frame);
        worst = std::max<decltype (worst)> (worst, std::chrono::steady_clock::now() - start);
    }

    state.counters["worstFrame"] = worst.count();
}

BENCHMARK (stageDragFrames);
} // namespace
} // namespace orv
