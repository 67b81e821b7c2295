#pragma once

#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/DelayRing.h"
#include "engine/dsp/Handover.h"

#include <span>

namespace orv
{
struct ReflectionTap
{
    int delay = 0; ///< In samples.
    float gain = 0.0f;

    bool operator== (const ReflectionTap&) const = default;
};

/** The sum of many delayed copies of one channel. New taps are faded in along equal-power curves. */
class ReflectionTapDelay : public AudioProcessingComponent
{
public:
    /** Whether it keeps its input in a ring of its own, or reads one that its owner writes. */
    enum class History
    {
        own,
        shared
    };

    /** In samples; longer taps are limited to it. Takes effect at the next prepare(). */
    void setMaximumDelay (int samples) { requestedMaximumDelay = samples; }
    int getMaximumDelay() const { return maximumDelay; }

    /** Takes effect at the next prepare(). */
    void setHistory (History newHistory) { history = newHistory; }

    /** On, old and new taps overlap for 0.4 s. Off, the old ones fade out over the prepared block size, and then the
        new ones in. Makes the latest taps current, and never runs beside process().
    */
    void setMorphing (bool shouldMorph);

    void prepare() override;
    void reset() override;

    /** Control thread. The taps wait for a fade under way to end. Taps equal to the last ones are ignored: fading
        them into themselves would swell by 3 dB.
    */
    void setTaps (std::span<const ReflectionTap> taps);

    /** Replaces the output, which may be the input. With a history of its own. */
    void process (const float* input, float* output, int numSamples);

    /** Replaces the output. With a shared history, into which the owner has written this block. */
    void process (const DelayRing& input, float* output, int numSamples);
    using AudioProcessingComponent::process;

    /** In place of process(), while the ring holds nothing but zeros and the input is silent too: new taps are taken
        and fades go on as they would, and nothing is written.
    */
    void skipSilence (int numSamples);

    /** How long a silence leaves nothing in the ring, in samples. */
    int getMemorySamples() const { return ring.getSize(); }

private:
    using Taps = std::vector<ReflectionTap>;

    void settle();
    void takeNewTaps();
    int renderFade (const DelayRing& input, float* output, int offset, int numSamples);
    void sumTaps (const DelayRing& input, const Taps& taps, float* output, int offset, int numSamples) const;
    int getCurveLength() const;

    DelayRing ring;
    Taps currentTaps, previousTaps;
    int maximumDelay = 0, requestedMaximumDelay = 0;
    int fadeSamplesLeft = 0;
    bool morphing = true;
    History history = History::own;

    Handover<Taps> requestedTaps;
    Taps lastRequestedTaps; ///< The control thread's own copy.
};
} // namespace orv
