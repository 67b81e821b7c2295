/*
 * Measures how two input channels differ in level and time, from a recording that is handed from
 * thread to thread. start() allocates it, process() fills it on the audio thread, the timer
 * notices that it is full, and the analysing thread sends the results to the store and the host.
 * The atomic state marks each hand-over, and changes once the data is ready for the next owner.
 */
#include "engine/path/InputOffsetDetector.h"

#include "engine/dsp/Milliseconds.h"
#include "engine/dsp/VectorOperations.h"

namespace orv
{
namespace
{
constexpr int captureSeconds = 2;
constexpr float triggerLevel = 0.001f;

constexpr double earliestLagMs = 15.0, lagRangeMs = 40.0;
constexpr float largestPlausibleDelayMs = 6.0f;

// Averages the ratio of the peaks and that of the RMS values: if both are 2, the result is about
// +6 dB before clamping. A silent left channel gives a ratio of 0, which has no finite logarithm,
// and so the lowest value. If only the right one is silent, the ratio is infinite and is clamped
// to the highest.
float measureGainOffsetDb (std::span<const float> left, std::span<const float> right)
{
    const auto peakRatio = vectors::getPeak (left) / vectors::getPeak (right);
    const auto rmsRatio = std::sqrt (vectors::getMeanSquare (left) / vectors::getMeanSquare (right));
    const auto ratio = 0.5 * (peakRatio + rmsRatio);
    const auto lowest = parameters::gainOffset.getMinimum(), highest = parameters::gainOffset.getMaximum();

    return static_cast<float> (ratio > 0.0 ? std::clamp (20.0 * std::log10 (ratio), lowest, highest) : lowest);
}

/** The channels need not be of one level: scaling either moves no peak of their correlation. */
float measureDelayOffsetMs (std::span<const float> left, std::span<const float> right, int sampleRate)
{
    const auto margin = millisecondsToSamples (earliestLagMs, sampleRate);
    // subspan() must not begin past the end, so a recording shorter than the margin yields empty
    // spans.
    const auto skipped = std::min (static_cast<size_t> (margin), left.size());
    const auto correlation = vectors::crossCorrelate (left.subspan (skipped), right.subspan (skipped), -margin,
                                                      millisecondsToSamples (lagRangeMs, sampleRate));

    // Index 0 stands for a lag of -margin. At 48000 Hz the margin is 720 samples, so a maximum at
    // index 820 is a lag of 100 samples, or 2.083 ms, which is rounded to 2.1.
    const auto lag = vectors::findFirstMaximum (correlation) - margin;
    const auto milliseconds = static_cast<float> (lag * 1000.0 / sampleRate);

    // An implausible lag counts as no offset at all, rather than being clamped to the limit.
    return std::abs (milliseconds) > largestPlausibleDelayMs ? 0.0f : std::floor (10.0f * milliseconds + 0.5f) / 10.0f;
}
} // namespace

InputOffsetDetector::InputOffsetDetector (ParameterStore& storeToUse) : store (storeToUse)
{
    store.getMeteringRegistry().addSignalListener (*this);
}

InputOffsetDetector::~InputOffsetDetector()
{
    store.getMeteringRegistry().removeSignalListener (*this);
}

void InputOffsetDetector::start()
{
    // A start while a detection is under way does nothing, as the recording is then in use.
    if (state == State::idle)
    {
        startCapture();
        timer.start();
    }
}

void InputOffsetDetector::prepare()
{
    // The sample rate may have changed, so what has been recorded so far is thrown away.
    if (state == State::capturing)
        startCapture();
}

void InputOffsetDetector::startCapture()
{
    const auto sampleRate = getConfiguration().sampleRate;
    const std::vector<float> silence (static_cast<size_t> (captureSeconds * sampleRate));

    // Filled before the state changes, because process() may write here as soon as it sees
    // capturing.
    recording = { silence, silence, sampleRate };
    state = State::capturing;
}

void InputOffsetDetector::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>&, int numSamples)
{
    if (state.load (std::memory_order_acquire) != State::capturing)
        return;

    // At 48000 Hz there is room for 96000 samples: after 187 blocks of 512, the last block gives
    // only the 256 that still fit.
    const auto count = std::min (static_cast<size_t> (numSamples), recording.left.size() - recording.position);
    const std::span left (input.getReadPointer (0), count), right (input.getReadPointer (1), count);

    // Waits for sound in the left channel: position stays 0 until a block reaches triggerLevel,
    // and that block is kept from its first sample.
    if (recording.position == 0 && std::ranges::none_of (left, [] (float sample) { return sample >= triggerLevel; }))
        return;

    std::ranges::copy (left, recording.left.data() + recording.position);
    std::ranges::copy (right, recording.right.data() + recording.position);
    recording.position += count;

    if (recording.position == recording.left.size())
        state = State::captured;
}

void InputOffsetDetector::startAnalysisIfCaptured()
{
    if (state == State::captured)
    {
        timer.stop();
        // Set before the thread is requested, or a quick analysis could become idle first and have
        // that overwritten here.
        state = State::analysing;
        analyzingThread.request();
    }
}

void InputOffsetDetector::runAnalysis()
{
    const auto offset = analyse (recording.left, recording.right, recording.sampleRate);
    recording = {};

    store.setValue (parameters::gainOffset, double { offset.gainOffsetDb });
    store.setValue (parameters::delayOffset, double { offset.delayOffsetMs });
    store.sendValueToHost (parameters::gainOffset);
    store.sendValueToHost (parameters::delayOffset);

    // Comes last, because start() may fill the recording again once the state is idle.
    state = State::idle;
}

InputOffsetValue InputOffsetDetector::analyse (std::span<const float> left, std::span<const float> right,
                                               int sampleRate)
{
    return { measureGainOffsetDb (left, right), measureDelayOffsetMs (left, right, sampleRate) };
}
} // namespace orv
