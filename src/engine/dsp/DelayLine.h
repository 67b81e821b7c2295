#pragma once

#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/DelayRing.h"
#include "engine/dsp/GainRamp.h"

namespace orv
{
/** One channel, delayed by whole samples and scaled. A new delay is reached at a constant speed, through linearly
    interpolated positions. Delay and gain start at 0, and may be set while the audio thread reads.
*/
class DelayLine : public AudioProcessingComponent
{
public:
    /** These two take effect at the next prepare(). */
    void setMaximumDelay (float milliseconds) { maximumDelayMs = milliseconds; }
    void setRampTimes (float glideMsPerSampleOfChange) { delayGlideMs = glideMsPerSampleOfChange; }

    void prepare() override;

    /** Also safe on the audio thread between blocks, beside the setters below. */
    void reset() override;

    /** Control thread. Limited to 0 and the capacity, which is a millisecond more than the maximum delay. */
    void setDelaySamples (int delay) { requestedDelay.set (delay); }
    void setDelayAndGain (float milliseconds, float gain);
    void setGain (float gain) { gainRamp.setTarget (gain); }

    /** Only delays; the caller applies getGainRamp(). Input and output may be the same. */
    void readDelayed (float* output, const float* input, int numSamples);

    /** output += delayed input * gain */
    void readDelayedAdd (float* output, const float* input, int numSamples);

    /** Only writes, and moves on as a read would: an owner that is not listening keeps the recent past at hand. */
    void skip (const float* input, int numSamples);

    /** In place of a read or a skip, while the ring holds nothing but zeros and the input is silent too: the delay
        glides and the gain ramps on, and nothing is written.
    */
    void skipSilence (int numSamples);

    /** How long a silence leaves nothing in the ring, in samples. */
    int getMemorySamples() const { return ring.getSize(); }

    GainRamp& getGainRamp() { return gainRamp; }

private:
    float getDelayTarget() const { return static_cast<float> (std::clamp (requestedDelay.get(), 0, capacity)); }
    Glide startBlock (const float* input, int numSamples);
    float interpolate (int position, float delay) const;

    DelayRing ring;
    Glide delayGlide;
    GainRamp gainRamp;
    AtomicTarget<int> requestedDelay;
    int capacity = 0;
    float maximumDelayMs = 0.0f, delayGlideMs = 0.0f;
};
} // namespace orv
