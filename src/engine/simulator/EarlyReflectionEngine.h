#pragma once

#include "engine/dsp/GainRamp.h"
#include "engine/dsp/ReflectionConvolver.h"
#include "engine/dsp/ReflectionTapDelay.h"
#include "engine/simulator/RoomSimulatorInputRouter.h"

namespace orv
{
/** The reflections of one source in one capsule: a tap for each, all coloured by the room's short response. */
class EarlyReflectionUnit
{
public:
    EarlyReflectionUnit (const PlaybackConfiguration&, const OrvRoom&, const RoomResponses&, bool erMorphing,
                         ReflectionTapDelay::History);

    /** Each tap's gain times the weight. */
    void setTaps (std::span<const RoomTap>, float weight);
    void reset();

    /** Audio thread. With a history of its own; the output may be the input. */
    void process (const float* input, float* output, int numSamples);

    /** Audio thread. With a shared history, which holds this block already. */
    void process (const DelayRing& input, float* output, int numSamples);

    /** How far back the taps read, in samples. */
    int getMaximumDelay() const { return tapDelay.getMaximumDelay(); }

    /** Audio thread, in place of process() once a silence has lasted getMemorySamples(). */
    void skipSilence (int numSamples);

    int getMemorySamples() const { return tapDelay.getMemorySamples() + 3 * convolver.getLatencySamples(); }

private:
    ReflectionTapDelay tapDelay;
    ReflectionConvolver convolver;
};

/** One entry of the routing matrix: its unit, its level, and ahead of them the diffusor of "Remove Transients". */
class EarlyReflectionChannel
{
public:
    EarlyReflectionChannel (const PlaybackConfiguration&, const RoomResponses&, const RenderFrame&);

    void updateTaps (const RenderFrame&, size_t entry);
    void setLevel (float gain) { level.setTarget (gain); }
    void reset();

    /** Audio thread. The work space holds a block. */
    void addTo (float* capsule, const RoutedSignal& source, float* workSpace, int numSamples);

    /** How far back it reads the shared history of its entry's signal, in samples; -1 if it keeps its own. A tap of
        no delay reads it too.
    */
    int getLongestSharedDelay() const { return diffusor ? -1 : unit.getMaximumDelay(); }

    void skipSilence (int numSamples);
    int getMemorySamples() const;

private:
    std::optional<ReflectionConvolver> diffusor;
    EarlyReflectionUnit unit;
    GainRamp level;
};

/** All of an instance's reflections. It has no channels while they are switched off, nor in the free field. */
class EarlyReflectionEngine final : public AudioProcessingComponent, public RoomRenderComponent
{
public:
    void prepare() override;
    void reset() override;
    void renderFrameChanged (const RenderFrame&) override;
    void renderFrameUpdated (const RenderFrame&) override;

    void setLevel (float gain);

    /** Audio thread. */
    void addToCapsules (RoutedSignals, CapsuleBuffers, int numSamples);

    /** Audio thread, in place of addToCapsules() once a silence has lasted getMemorySamples(). */
    void skipSilence (int numSamples);

    /** How long a silence leaves nothing in any channel, in samples. Control thread. */
    int getMemorySamples() const;

    /** How far back the channels read the router's histories, in samples; -1 if none does. Control thread. */
    int getLongestSharedDelay() const;

private:
    std::vector<std::unique_ptr<EarlyReflectionChannel>> channels;
    AlignedFloatVector workSpace;
};
} // namespace orv
