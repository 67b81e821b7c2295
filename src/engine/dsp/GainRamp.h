#pragma once

#include "engine/dsp/Glide.h"
#include "engine/dsp/Handover.h"
#include "engine/dsp/Milliseconds.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace orv
{
/** A gain that never steps. It starts at 0. The target may be set while the audio thread uses the rest. */
class GainRamp
{
public:
    /** Gives the ramp the standard length. */
    void prepare (int sampleRate)
    {
        setLength (static_cast<float> (millisecondsToSamples (standardRampMs, sampleRate)));
    }

    void setLength (float samples) { glide.setLength (samples); }
    void setProportional (bool proportional) { glide.setProportional (proportional); }

    /** Control thread. The glide starts with the next block. A target that is not finite is ignored. */
    void setTarget (float target)
    {
        if (std::isfinite (target))
            requested.set (target);
    }

    float getTarget() const { return requested.get(); }
    void jumpToTarget() { glide.jumpTo (requested.get()); }

    /** Picks up the target, and moves on by a block. Returns the glide as it stands before that block. */
    Glide takeBlock (int numSamples)
    {
        glide.setTarget (requested.get());
        const auto atStart = glide;
        glide.advance (numSamples);
        return atStart;
    }

    float getNextValue() { return takeBlock (1).getValueAfter (1); }

    void applyTo (float* samples, int numSamples);

    /** All channels get the same gain at the same frame. */
    void applyToBuffer (juce::AudioBuffer<float>& buffer, int numSamples);

    /** destination += source * gain */
    void addScaled (float* destination, const float* source, int numSamples);

private:
    Glide glide;
    AtomicTarget<float> requested;
};
} // namespace orv
