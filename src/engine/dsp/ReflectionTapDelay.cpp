#include "engine/dsp/ReflectionTapDelay.h"

#include "engine/dsp/Milliseconds.h"
#include "engine/dsp/WideDispatch.h"

namespace orv
{
namespace
{
constexpr float morphMs = 400.0f;

/** Adds up all taps for a run short enough to stay in registers, so the output is written only once. */
template <int runLength>
void sumRun (const DelayRing& ring, std::span<const ReflectionTap> taps, int maximumDelay, float* output, int position)
{
    static_assert (runLength <= DelayRing::longestRun);
    float sum[runLength] = {};

    for (const auto& tap : taps)
    {
        const float* samples = ring.getRun (position - std::min (tap.delay, maximumDelay));

        for (int i = 0; i < runLength; ++i)
            sum[i] += tap.gain * samples[i];
    }

    std::copy_n (sum, runLength, output);
}

void sumRuns (const DelayRing* ring, std::span<const ReflectionTap> taps, int maximumDelay, float* output, int offset,
              int numSamples)
{
    constexpr int longRun = DelayRing::longestRun, shortRun = longRun / 2;
    int done = 0;

    for (; done + longRun <= numSamples; done += longRun)
        sumRun<longRun> (*ring, taps, maximumDelay, output + done, offset + done);

    for (; done < numSamples; done += shortRun)
    {
        float run[shortRun];
        sumRun<shortRun> (*ring, taps, maximumDelay, run, offset + done);
        std::copy_n (run, std::min (shortRun, numSamples - done), output + done);
    }
}

/** Multiplies by the square root of a share that starts at first / length and moves by direction / length. */
void applyCurve (float* samples, int numSamples, int first, int direction, int length)
{
    const float scale = 1.0f / static_cast<float> (length);

    for (int i = 0; i < numSamples; ++i)
        samples[i] *= std::sqrt (static_cast<float> (first + direction * i) * scale);
}
} // namespace

void ReflectionTapDelay::setMorphing (bool shouldMorph)
{
    morphing = shouldMorph;
    settle();
}

void ReflectionTapDelay::prepare()
{
    maximumDelay = std::max (requestedMaximumDelay, 0);
    ring.prepare (maximumDelay, getConfiguration().blockSize);
    settle();
}

void ReflectionTapDelay::reset()
{
    ring.clear();
    settle();
}

void ReflectionTapDelay::setTaps (std::span<const ReflectionTap> taps)
{
    Taps limited (taps.begin(), taps.end());

    for (auto& tap : limited)
        tap.delay = std::max (tap.delay, 0);

    if (limited == lastRequestedTaps)
        return;

    lastRequestedTaps = limited;
    requestedTaps.publish ([&] (Taps& slot) { slot = std::move (limited); });
}

void ReflectionTapDelay::process (const float* input, float* output, int numSamples)
{
    jassert (numSamples <= getConfiguration().blockSize);
    ring.write (input, numSamples);

    if (fadeSamplesLeft == 0)
        takeNewTaps();

    int done = 0;

    while (fadeSamplesLeft > 0 && done < numSamples)
        done += renderFade (output + done, done, numSamples - done);

    sumTaps (currentTaps, output + done, done, numSamples - done);
}

void ReflectionTapDelay::settle()
{
    takeNewTaps();
    fadeSamplesLeft = 0;
}

void ReflectionTapDelay::takeNewTaps()
{
    auto* latest = requestedTaps.take();

    // Taps that changed and changed back during a fade are no news either.
    if (latest == nullptr || *latest == currentTaps)
        return;

    previousTaps.swap (currentTaps);
    currentTaps.swap (*latest);
    fadeSamplesLeft = morphing ? getCurveLength() : 2 * getCurveLength();
}

/** Renders at most up to the end of a curve, and returns how many samples that was. */
int ReflectionTapDelay::renderFade (float* output, int offset, int numSamples)
{
    constexpr int longestPiece = 256;
    const int length = getCurveLength();
    const bool onlyFalling = fadeSamplesLeft > length;
    const int curveLeft = onlyFalling ? fadeSamplesLeft - length : fadeSamplesLeft;
    const int count = std::min ({ numSamples, curveLeft, longestPiece });

    const auto renderFalling = [&] (float* destination)
    {
        sumTaps (previousTaps, destination, offset, count);
        dispatchWide<applyCurve> (destination, count, curveLeft, -1, length);
    };

    if (onlyFalling)
    {
        renderFalling (output);
    }
    else
    {
        sumTaps (currentTaps, output, offset, count);
        dispatchWide<applyCurve> (output, count, length - curveLeft, 1, length);
    }

    if (morphing)
    {
        float falling[longestPiece];
        renderFalling (falling);
        juce::FloatVectorOperations::add (output, falling, count);
    }

    fadeSamplesLeft -= count;
    return count;
}

void ReflectionTapDelay::sumTaps (const Taps& taps, float* output, int offset, int numSamples) const
{
    dispatchWide<sumRuns> (&ring, std::span (taps), maximumDelay, output, offset, numSamples);
}

int ReflectionTapDelay::getCurveLength() const
{
    if (! morphing)
        return getConfiguration().blockSize;

    const int length = millisecondsToSamples (morphMs, getConfiguration().sampleRate);
    return length + length % 2;
}
} // namespace orv
