#pragma once

#include "core/threads/ControlTimer.h"
#include "core/threads/OnDemandThread.h"
#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/path/InputOffsetValue.h"

namespace orv
{
/** "AUTO-DETECT": records two seconds of input, measures its offsets on a thread of its own, and writes them into the
    instance's parameters. The recording's memory is held only while a detection is under way.
*/
class InputOffsetDetector final : public AudioProcessingComponent, private MeteringSignalListener
{
public:
    explicit InputOffsetDetector (ParameterStore&);
    ~InputOffsetDetector() override;

    /** Starts a recording that is under way from its beginning. A running analysis is left to finish. */
    void prepare() override;

    /** Audio thread: whether process() records the input. */
    bool isRecording() const { return state.load (std::memory_order_acquire) == State::capturing; }

    /** Only reads the input. */
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;

    /** The offsets of two channels of equal length. */
    static InputOffsetValue analyse (std::span<const float> left, std::span<const float> right, int sampleRate);

private:
    /** Also says whose the recording is: the control thread's, the audio thread's, again the control thread's, and
        the analysing thread's.
    */
    enum class State
    {
        idle,
        capturing,
        captured,
        analysing
    };

    /** "InputOffsetDetection": analyses one finished recording, then ends. */
    class AnalyzingThread final : public OnDemandThread
    {
    public:
        explicit AnalyzingThread (InputOffsetDetector& owner)
            : OnDemandThread ("InputOffsetDetection", [&owner] { owner.runAnalysis(); })
        {
        }
    };

    struct Recording
    {
        std::vector<float> left, right;
        int sampleRate = 0;
        size_t position = 0;
    };

    void start() override;
    std::int32_t getTypeId() const override { return inputOffsetDetection; }

    void startCapture();
    void startAnalysisIfCaptured();
    void runAnalysis();

    ParameterStore& store;
    std::atomic<State> state { State::idle };
    Recording recording;

    // Polled, because posting a message from the audio thread takes a lock and may allocate.
    ControlTimer timer { std::chrono::milliseconds (100), [this] { startAnalysisIfCaptured(); } };
    AnalyzingThread analyzingThread { *this };
};
} // namespace orv
