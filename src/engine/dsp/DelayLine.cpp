#include "engine/dsp/DelayLine.h"

#include "engine/dsp/VectorOperations.h"

namespace orv
{
void DelayLine::prepare()
{
    const int sampleRate = getConfiguration().sampleRate;

    capacity = millisecondsToSamples (maximumDelayMs + 1.0, sampleRate) + 1;
    ring.prepare (capacity + 1, getConfiguration().blockSize); // Interpolation looks one sample further back.
    gainRamp.prepare (sampleRate);

    delayGlide.setProportional (true);
    delayGlide.setLength (static_cast<float> (millisecondsToSamples (delayGlideMs, sampleRate)));

    // The ring is empty, so this cannot be heard, and a glide under way might lie outside the new capacity.
    delayGlide.jumpTo (getDelayTarget());
}

void DelayLine::reset()
{
    ring.clear();
    delayGlide.jumpTo (getDelayTarget());
    gainRamp.jumpToTarget();
}

void DelayLine::setDelayAndGain (float milliseconds, float gain)
{
    const float limitedMs = milliseconds > 0.0f ? std::min (milliseconds, maximumDelayMs) : 0.0f;
    setDelaySamples (millisecondsToSamples (limitedMs, getConfiguration().sampleRate));
    setGain (gain);
}

void DelayLine::readDelayed (float* output, const float* input, int numSamples)
{
    const auto delay = startBlock (input, numSamples);

    if (! delay.isRunning())
    {
        ring.read (output, static_cast<int> (delay.getTarget()), numSamples);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
        output[i] = interpolate (i, delay.getValueAfter (i + 1));
}

void DelayLine::readDelayedAdd (float* output, const float* input, int numSamples)
{
    const auto delay = startBlock (input, numSamples);

    if (! delay.isRunning())
    {
        ring.forEachPiece (static_cast<int> (delay.getTarget()), numSamples,
                           [&] (int offset, const float* piece, int count)
                           { gainRamp.addScaled (output + offset, piece, count); });
        return;
    }

    const auto gain = gainRamp.takeBlock (numSamples);

    for (int i = 0; i < numSamples; ++i)
        output[i] += interpolate (i, delay.getValueAfter (i + 1)) * gain.getValueAfter (i + 1);
}

void DelayLine::skip (const float* input, int numSamples)
{
    startBlock (input, numSamples);
    gainRamp.takeBlock (numSamples);
}

void DelayLine::skipSilence (int numSamples)
{
    delayGlide.setTarget (getDelayTarget());
    delayGlide.advance (numSamples);
    gainRamp.takeBlock (numSamples);
}

Glide DelayLine::startBlock (const float* input, int numSamples)
{
    jassert (numSamples <= getConfiguration().blockSize);
    ring.write (input, numSamples);

    delayGlide.setTarget (getDelayTarget());
    const auto atStart = delayGlide;
    delayGlide.advance (numSamples);
    return atStart;
}

float DelayLine::interpolate (int position, float delay) const
{
    const int whole = static_cast<int> (delay);
    const float fraction = delay - static_cast<float> (whole);
    const float* olderAndNewer = ring.getRun (position - whole - 1);

    return fraction * olderAndNewer[0] + (1.0f - fraction) * olderAndNewer[1];
}
} // namespace orv
