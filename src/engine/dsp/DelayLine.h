#pragma once

#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/DelayRing.h"
#include "engine/dsp/GainRamp.h"

namespace orv
{
/** One delayed and scaled copy of a ring that is written by its owner, block by block. A new delay is reached at a
    constant speed, through linearly interpolated positions. Delay and gain start at 0, and may be set while the audio
    thread reads.
*/
class DelayReader
{
public:
    /** It reads a ring in pieces, or two samples at a time. */
    static constexpr int longestRead = 2;

    /** These two take effect at the next prepare(). */
    void setMaximumDelay (float milliseconds) { maximumDelayMs = milliseconds; }
    void setRampTimes (float glideMsPerSampleOfChange) { delayGlideMs = glideMsPerSampleOfChange; }

    void prepare (int sampleRate);

    /** Also safe on the audio thread between blocks, beside the setters below. */
    void reset();

    /** How far back it may read, in samples: what the ring has to hold besides a block. */
    int getLongestDelaySamples() const { return capacity + 1; } // Interpolation looks one sample further back.

    /** Control thread. Limited to 0 and the capacity, which is a millisecond more than the maximum delay. */
    void setDelaySamples (int delay) { requestedDelay.set (delay); }
    void setDelayAndGain (float milliseconds, float gain, int sampleRate);
    void setGain (float gain) { gainRamp.setTarget (gain); }

    /** Audio thread, after the owner has written the block into the ring. Only delays; the caller applies
        getGainRamp().
    */
    void readDelayed (const DelayRing&, float* output, int numSamples);

    /** output += delayed input * gain */
    void readDelayedAdd (const DelayRing&, float* output, int numSamples);

    /** Moves on as a read would, without reading. */
    void skip (int numSamples);

    /** Moves the delay on as readDelayed() would, and, as it does, leaves the gain ramp to the caller. */
    void skipDelay (int numSamples) { startBlock (numSamples); }

    /** output += input * gain, while restsAtNoDelay(): what readDelayedAdd() gives then. */
    void addUndelayed (float* output, const float* input, int numSamples);

    /** Audio thread, ahead of a block's read or skip: picks up the delay asked for now, which that read or skip keeps
        to even if another is asked for meanwhile.
    */
    void takeTarget();

    /** After takeTarget(): at rest at no delay, so that a read would give the block just written. */
    bool restsAtNoDelay() const { return ! delayGlide.isRunning() && delayGlide.getTarget() == 0.0f; }

    /** Whether a glide reads nothing older than the sample before the block in which it sets off. */
    bool glidesNoFasterThanTime() const { return ! delayGlide.isProportional() || delayGlide.getLength() >= 1.0f; }

    GainRamp& getGainRamp() { return gainRamp; }

private:
    float getDelayTarget() const { return static_cast<float> (std::clamp (requestedDelay.get(), 0, capacity)); }
    Glide startBlock (int numSamples);

    Glide delayGlide;
    GainRamp gainRamp;
    AtomicTarget<int> requestedDelay;
    int capacity = 0;
    float maximumDelayMs = 0.0f, delayGlideMs = 0.0f;
    bool targetTaken = false;
};

/** A DelayReader with a ring of its own. */
class DelayLine : public AudioProcessingComponent
{
public:
    /** These two take effect at the next prepare(). */
    void setMaximumDelay (float milliseconds) { reader.setMaximumDelay (milliseconds); }
    void setRampTimes (float glideMsPerSampleOfChange) { reader.setRampTimes (glideMsPerSampleOfChange); }

    void prepare() override;

    /** Also safe on the audio thread between blocks, beside the setters below. */
    void reset() override;

    /** Control thread. Limited to 0 and the capacity, which is a millisecond more than the maximum delay. */
    void setDelaySamples (int delay) { reader.setDelaySamples (delay); }
    void setDelayAndGain (float milliseconds, float gain)
    {
        reader.setDelayAndGain (milliseconds, gain, getConfiguration().sampleRate);
    }
    void setGain (float gain) { reader.setGain (gain); }

    /** Only delays; the caller applies getGainRamp(). Input and output may be the same. */
    void readDelayed (float* output, const float* input, int numSamples);

    /** output += delayed input * gain */
    void readDelayedAdd (float* output, const float* input, int numSamples);

    /** Only writes, and moves on as a read would: an owner that is not listening keeps the recent past at hand. */
    void skip (const float* input, int numSamples);

    /** In place of a read or a skip, once the input has been silent for getMemorySamples(), and is still: the delay
        glides and the gain ramps on, and nothing is written.
    */
    void skipSilence (int numSamples);

    /** How long a silence leaves nothing in the ring, in samples. */
    int getMemorySamples() const { return ring.getSize(); }

    GainRamp& getGainRamp() { return reader.getGainRamp(); }

private:
    /** False when the block passes as it is, and the ring is left behind. */
    bool write (const float* input, int numSamples);

    DelayRing ring;
    DelayReader reader;

    // While the line rests at no delay, the ring is not written. A glide that sets off reads no further back than the
    // sample before its first block, which is kept.
    bool ringIsBehind = false;
    float lastSample = 0.0f;
    bool ringIsClear = true; ///< Nothing but zeros: cleared, and not written since.
};
} // namespace orv
