#pragma once

#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/DelayRing.h"
#include "engine/dsp/Glide.h"
#include "engine/dsp/Handover.h"

#include <array>
#include <span>

namespace orv
{
/** What the bypassers share: a cross-fade between a processed signal and its input, delayed to line up with it.

    Each block calls captureDry() before the processing and mixDry() after it. While fully processing, neither copies
    anything. A fade from rest therefore first waits for the length of the dry delay: by then the path that was idle,
    dry or processed, carries the signal, and neither a gap nor something stale is faded in.

    setBypassed() is for the control thread; the rest belongs to the audio thread. A new switch is processing.
*/
class BypassSwitch
{
public:
    enum class State
    {
        bypassed,
        processing,
        fadingToBypassed,
        fadingToProcessing
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Audio thread, from captureDry(). */
        virtual void bypassStateChanged() = 0;
    };

    void setListener (Listener* newListener) { listener = newListener; }
    void setBypassed (bool bypassed) { requestedDryGain.set (bypassed ? 1.0f : 0.0f); }

    /** The state of the block that the last captureDry() began. */
    State getState() const { return state; }

    /** Whether that block began a fade from rest, as opposed to going on with one or turning it round. */
    bool isLeavingRest() const { return leavingRest; }

    /** At rest, and not asked to leave it. Without a dry delay, a fully bypassed owner may skip the block. */
    bool isFullyBypassed() const { return restsAt (1.0f); }
    bool isFullyProcessing() const { return restsAt (0.0f); }

    /** How long a silence leaves nothing in the dry delay, in samples. */
    int getMemorySamples() const { return memoryOfRings; }

protected:
    explicit BypassSwitch (int dryDelaySamples) : dryDelay (dryDelaySamples) {}
    ~BypassSwitch() = default;

    void prepareChannels (std::span<DelayRing> rings, const PlaybackConfiguration& configuration);
    void resetChannels (std::span<DelayRing> rings);
    void captureChannels (std::span<DelayRing> rings, const float* const* inputs, int numSamples);
    void mixChannels (std::span<const DelayRing> rings, float* const* signals, int numSamples);

    /** In place of captureChannels() and mixChannels() for a block of silence, when nothing but silence has come for
        longer than getMemorySamples(): the fade and the listener go on as they would. A ring that would have been
        written is cleared, once: it would hold nothing but zeros where it is read with any gain.
    */
    void skipCapture (std::span<DelayRing> rings);
    void skipMix (int numSamples);

private:
    bool restsAt (float gain) const;
    State deriveState() const;
    void beginBlock();
    void endBlock (int numSamples);

    Glide dryGain; // The processed signal gets the rest.
    AtomicTarget<float> requestedDryGain;
    State state = State::processing;
    int dryDelay, samplesToWait = 0, memoryOfRings = 0;
    bool leavingRest = false, ringsCleared = false;
    Listener* listener = nullptr;
};

/** A click-free bypass around channels 0 and 1. */
class Bypasser : public AudioProcessingComponent, public BypassSwitch
{
public:
    explicit Bypasser (int dryDelaySamples = reportedLatencySamples) : BypassSwitch (dryDelaySamples) {}

    void prepare() override { prepareChannels (rings, getConfiguration()); }
    void reset() override { resetChannels (rings); }

    void captureDry (const juce::AudioBuffer<float>& input, int numSamples)
    {
        jassert (input.getNumChannels() >= 2);
        captureChannels (rings, input.getArrayOfReadPointers(), numSamples);
    }

    void mixDry (juce::AudioBuffer<float>& output, int numSamples)
    {
        jassert (output.getNumChannels() >= 2);
        mixChannels (rings, output.getArrayOfWritePointers(), numSamples);
    }

    void skipCapture() { BypassSwitch::skipCapture (rings); }
    using BypassSwitch::skipMix;

private:
    std::array<DelayRing, 2> rings;
};

/** A click-free bypass around one channel. */
class SingleChannelBypasser : public BypassSwitch
{
public:
    explicit SingleChannelBypasser (int dryDelaySamples = 0) : BypassSwitch (dryDelaySamples) {}

    void prepare (const PlaybackConfiguration& configuration) { prepareChannels (rings, configuration); }
    void reset() { resetChannels (rings); }

    void captureDry (const float* input, int numSamples) { captureChannels (rings, &input, numSamples); }
    void mixDry (float* signal, int numSamples) { mixChannels (rings, &signal, numSamples); }

private:
    std::array<DelayRing, 1> rings;
};
} // namespace orv
