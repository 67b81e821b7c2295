/*
 * Sums delayed, scaled copies of a signal, read from its own delay ring or from one passed in.
 * setTaps() publishes a new set, which the audio side takes at the start of a block once no fade
 * is running. The change is then either a morph, with old and new taps overlapping, or a fade out
 * followed by a fade in. fadeSamplesLeft alone tells how far it has come, and process() and
 * skipSilence() count it down alike. setMorphing(), prepare() and reset() jump to the latest taps
 * without a fade.
 */
#include "engine/dsp/ReflectionTapDelay.h"

#include "engine/dsp/Milliseconds.h"
#include "engine/dsp/WideDispatch.h"

namespace orv
{
namespace
{
constexpr float morphMs = 400.0f;

/** Adds several taps in one pass over the output. */
template <std::size_t numTaps>
void addTaps (float* __restrict output, const DelayRing& ring, const ReflectionTap* taps, int maximumDelay,
              int position, int numSamples)
{
    const float* samples[numTaps];
    float gains[numTaps];

    for (std::size_t tap = 0; tap < numTaps; ++tap)
    {
        // The delay is capped here and not in setTaps(), because prepare() can change the maximum
        // while the taps stay.
        samples[tap] = ring.getRun (position - std::min (taps[tap].delay, maximumDelay));
        gains[tap] = taps[tap].gain;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        float sum = output[i];

        for (std::size_t tap = 0; tap < numTaps; ++tap)
            sum += gains[tap] * samples[tap][i];

        output[i] = sum;
    }
}

void sumTapsLoop (const DelayRing* ring, std::span<const ReflectionTap> taps, int maximumDelay, float* output,
                  int offset, int numSamples)
{
    constexpr std::size_t tapsPerPass = 4;
    // The passes below add to the output, so it has to start from zero.
    std::fill_n (output, numSamples, 0.0f);

    for (int done = 0; done < numSamples; done += DelayRing::longestRun)
    {
        const int count = std::min (numSamples - done, DelayRing::longestRun);
        std::size_t tap = 0;

        // Ten taps take two passes of four and two single ones.
        for (; tap + tapsPerPass <= taps.size(); tap += tapsPerPass)
            addTaps<tapsPerPass> (output + done, *ring, &taps[tap], maximumDelay, offset + done, count);

        for (; tap < taps.size(); ++tap)
            addTaps<1> (output + done, *ring, &taps[tap], maximumDelay, offset + done, count);
    }
}

/** Multiplies by the square root of a share that starts at first / length and moves by direction / length. */
void applyCurve (float* samples, int numSamples, int first, int direction, int length)
{
    const float scale = 1.0f / static_cast<float> (length);

    // The gain comes from the index, not from a running sum, so pieces of a curve join exactly.
    // Falling and rising shares add up to 1 at each sample, which keeps the summed power of the
    // two gains constant.
    for (int i = 0; i < numSamples; ++i)
        samples[i] *= std::sqrt (static_cast<float> (first + direction * i) * scale);
}
} // namespace

void ReflectionTapDelay::setMorphing (bool shouldMorph)
{
    morphing = shouldMorph;
    // The curve length depends on the mode, so a fade counted in the old length cannot go on.
    settle();
}

void ReflectionTapDelay::prepare()
{
    maximumDelay = std::max (requestedMaximumDelay, 0);

    if (history == History::own)
        ring.prepare (maximumDelay, getConfiguration().blockSize);
    else
        ring = {};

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

    // A negative delay would read ahead of the input.
    for (auto& tap : limited)
        tap.delay = std::max (tap.delay, 0);

    if (limited == lastRequestedTaps)
        return;

    // Kept for the control side, which cannot look at the audio thread's taps. It must be copied
    // before the publishing below moves the list away.
    lastRequestedTaps = limited;
    requestedTaps.publish ([&] (Taps& slot) { slot = std::move (limited); });
}

void ReflectionTapDelay::process (const float* input, float* output, int numSamples)
{
    jassert (history == History::own && numSamples <= getConfiguration().blockSize);
    // Written before the taps are read, so that a delay of 0 finds this block's input.
    ring.write (input, numSamples);
    process (ring, output, numSamples);
}

void ReflectionTapDelay::process (const DelayRing& input, float* output, int numSamples)
{
    // Taps that arrive during a fade wait for a later block, since a fade knows just one old and
    // one new set. If several sets arrive meanwhile, the last one counts.
    if (fadeSamplesLeft == 0)
        takeNewTaps();

    int done = 0;

    while (fadeSamplesLeft > 0 && done < numSamples)
        done += renderFade (input, output + done, done, numSamples - done);

    sumTaps (input, currentTaps, output + done, done, numSamples - done);
}

void ReflectionTapDelay::skipSilence (int numSamples)
{
    if (fadeSamplesLeft == 0)
        takeNewTaps();

    // A fade is rendered in pieces, but all of them within the block.
    fadeSamplesLeft -= std::min (fadeSamplesLeft, numSamples);
}

void ReflectionTapDelay::settle()
{
    takeNewTaps();
    // Has to follow takeNewTaps(), which may have started a fade.
    fadeSamplesLeft = 0;
}

void ReflectionTapDelay::takeNewTaps()
{
    auto* latest = requestedTaps.take();

    // Taps that changed and changed back during a fade are no news either.
    if (latest == nullptr || *latest == currentTaps)
        return;

    // The sets rotate: current becomes previous, the new one becomes current, and the old previous
    // set returns through the slot. Swapping keeps allocation off the audio thread.
    previousTaps.swap (currentTaps);
    currentTaps.swap (*latest);
    fadeSamplesLeft = morphing ? getCurveLength() : 2 * getCurveLength();
}

/** Renders at most up to the end of a curve, and returns how many samples that was. */
int ReflectionTapDelay::renderFade (const DelayRing& input, float* output, int offset, int numSamples)
{
    constexpr int longestPiece = 256;
    const int length = getCurveLength();
    // Without morphing, the count starts at two curves. With blocks of 512 it runs from 1024:
    // above 512 the old taps fall, and from 512 down the new ones rise. A morph starts at one
    // curve, so this is false throughout and both sets sound.
    const bool onlyFalling = fadeSamplesLeft > length;
    const int curveLeft = onlyFalling ? fadeSamplesLeft - length : fadeSamplesLeft;
    const int count = std::min ({ numSamples, curveLeft, longestPiece });

    const auto renderFalling = [&] (float* destination)
    {
        sumTaps (input, previousTaps, destination, offset, count);
        dispatchWide<applyCurve> (destination, count, curveLeft, -1, length);
    };

    if (onlyFalling)
    {
        renderFalling (output);
    }
    else
    {
        sumTaps (input, currentTaps, output, offset, count);
        dispatchWide<applyCurve> (output, count, length - curveLeft, 1, length);
    }

    if (morphing)
    {
        // This buffer on the stack is why a piece is limited to longestPiece samples.
        float falling[longestPiece];
        renderFalling (falling);
        juce::FloatVectorOperations::add (output, falling, count);
    }

    fadeSamplesLeft -= count;
    return count;
}

void ReflectionTapDelay::sumTaps (const DelayRing& input, const Taps& taps, float* output, int offset,
                                  int numSamples) const
{
    dispatchWide<sumTapsLoop> (&input, std::span (taps), maximumDelay, output, offset, numSamples);
}

int ReflectionTapDelay::getCurveLength() const
{
    if (! morphing)
        return getConfiguration().blockSize;

    const int length = millisecondsToSamples (morphMs, getConfiguration().sampleRate);
    // Rounds an odd length up to an even one; 400 ms at 48000 Hz is 19200 and stays as it is.
    return length + length % 2;
}
} // namespace orv
