/*
 * Reads a ring at a delay that may glide and, when adding, scales the result by a gain ramp. For
 * each block a reader settles its target once, keeps a copy of the glide as it stood, moves the
 * original on and computes positions from the copy. The line adds the writing: write() comes first
 * and decides whether the ring is needed at all, because at rest at no delay the input itself is
 * the answer. Each block goes through one read or skip, so that glide and ring stay in step.
 */
#include "engine/dsp/DelayLine.h"

#include "engine/dsp/VectorOperations.h"

namespace orv
{
namespace
{
float interpolate (const DelayRing& ring, int position, float delay)
{
    const int whole = static_cast<int> (delay);
    const float fraction = delay - static_cast<float> (whole);
    // For a delay of 2.25 the run starts 3 samples back: a quarter of that sample plus three
    // quarters of the one 2 back. At a whole delay the older one has no weight, but is still read.
    const float* olderAndNewer = ring.getRun (position - whole - 1);

    return fraction * olderAndNewer[0] + (1.0f - fraction) * olderAndNewer[1];
}
} // namespace

void DelayReader::prepare (int sampleRate)
{
    capacity = millisecondsToSamples (maximumDelayMs + 1.0, sampleRate) + 1;
    gainRamp.prepare (sampleRate);

    delayGlide.setProportional (true);
    delayGlide.setLength (static_cast<float> (millisecondsToSamples (delayGlideMs, sampleRate)));

    // The ring is empty, so this cannot be heard, and a glide under way might lie outside the new capacity.
    delayGlide.jumpTo (getDelayTarget());
    targetTaken = false;
}

void DelayReader::reset()
{
    delayGlide.jumpTo (getDelayTarget());
    gainRamp.jumpToTarget();
    targetTaken = false;
}

void DelayReader::setDelayAndGain (float milliseconds, float gain, int sampleRate)
{
    // Written this way round, the comparison also turns a NaN into 0, as it is false for one.
    const float limitedMs = milliseconds > 0.0f ? std::min (milliseconds, maximumDelayMs) : 0.0f;
    setDelaySamples (millisecondsToSamples (limitedMs, sampleRate));
    setGain (gain);
}

void DelayReader::readDelayed (const DelayRing& ring, float* output, int numSamples)
{
    const auto delay = startBlock (numSamples);

    if (! delay.isRunning())
    {
        // Targets are whole numbers of samples, so a glide at rest needs no interpolation.
        ring.read (output, static_cast<int> (delay.getTarget()), numSamples);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
        output[i] = interpolate (ring, i, delay.getValueAfter (i + 1));
}

void DelayReader::readDelayedAdd (const DelayRing& ring, float* output, int numSamples)
{
    const auto delay = startBlock (numSamples);

    if (! delay.isRunning())
    {
        ring.forEachPiece (static_cast<int> (delay.getTarget()), numSamples,
                           [&] (int offset, const float* piece, int count)
                           { gainRamp.addScaled (output + offset, piece, count); });
        return;
    }

    const auto gain = gainRamp.takeBlock (numSamples);

    for (int i = 0; i < numSamples; ++i)
        output[i] += interpolate (ring, i, delay.getValueAfter (i + 1)) * gain.getValueAfter (i + 1);
}

void DelayReader::addUndelayed (float* output, const float* input, int numSamples)
{
    startBlock (numSamples);
    gainRamp.addScaled (output, input, numSamples);
}

void DelayReader::skip (int numSamples)
{
    startBlock (numSamples);
    gainRamp.takeBlock (numSamples);
}

void DelayReader::takeTarget()
{
    delayGlide.setTarget (getDelayTarget());
    targetTaken = true;
}

Glide DelayReader::startBlock (int numSamples)
{
    // takeTarget() may have settled the target already. Fetching it again could pick up a delay
    // set in between, after write() chose to leave the ring alone.
    if (! std::exchange (targetTaken, false))
        delayGlide.setTarget (getDelayTarget());

    // Callers ask this copy for the value after i + 1 samples, counted from the start of the
    // block.
    const auto atStart = delayGlide;
    delayGlide.advance (numSamples);
    return atStart;
}

//======================================================================================================================
void DelayLine::prepare()
{
    // The reader comes first: its capacity decides how long the ring must be.
    reader.prepare (getConfiguration().sampleRate);
    ring.prepare (reader.getLongestDelaySamples(), getConfiguration().blockSize, DelayReader::longestRead);
}

void DelayLine::reset()
{
    ring.clear();
    reader.reset();
    ringIsClear = true;
    ringIsBehind = false;
    lastSample = 0.0f;
}

void DelayLine::readDelayed (float* output, const float* input, int numSamples)
{
    if (write (input, numSamples))
    {
        reader.readDelayed (ring, output, numSamples);
    }
    else
    {
        if (output != input)
            std::copy_n (input, numSamples, output);

        reader.skipDelay (numSamples);
    }
}

void DelayLine::readDelayedAdd (float* output, const float* input, int numSamples)
{
    if (write (input, numSamples))
        reader.readDelayedAdd (ring, output, numSamples);
    else
        reader.addUndelayed (output, input, numSamples);
}

void DelayLine::skip (const float* input, int numSamples)
{
    write (input, numSamples);
    reader.skip (numSamples);
}

void DelayLine::skipSilence (int numSamples)
{
    // Having heard silence for as long as the ring is, it would hold nothing else. What it holds may be older: from
    // before it came to rest, behind what was written after it set off again.
    if (! std::exchange (ringIsClear, true))
        ring.clearSamples();

    ringIsBehind = false;
    lastSample = 0.0f;
    reader.skip (numSamples);
}

bool DelayLine::write (const float* input, int numSamples)
{
    jassert (numSamples > 0 && numSamples <= getConfiguration().blockSize);
    reader.takeTarget();

    if (reader.restsAtNoDelay() && reader.glidesNoFasterThanTime())
    {
        ringIsBehind = true;
        lastSample = input[numSamples - 1];
        return false;
    }

    // Written as a block of its own, the kept sample lands at position -1 of the block that
    // follows, the furthest back that a glide setting off now reads with any weight.
    if (std::exchange (ringIsBehind, false))
        ring.write (&lastSample, 1);

    ring.write (input, numSamples);
    ringIsClear = false;
    return true;
}
} // namespace orv
