#pragma once

#include "engine/dsp/AlignedFloatVector.h"
#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/dsp/DelayRing.h"
#include "engine/dsp/RightFollowsLeft.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** What one entry of the routing matrix carries in this block, and where to. An entry that takes one input channel
    alone carries that channel as it is: its readers apply the entry's weight (RoutingMatrixEntry::getWeight()).
*/
struct RoutedSignal
{
    const float* samples = nullptr;
    const DelayRing* history = nullptr; ///< Its recent past, this block included; null while nobody reads it.
    size_t capsule = 0;
};

using RoutedSignals = std::span<const RoutedSignal>;
using CapsuleBuffers = std::span<AlignedFloatVector>;

/** Makes the stereo input into one signal for each entry of the routing matrix, and keeps the recent past of each
    signal in one ring, from which the reflections and the direct sound of every entry that hears it read. Entries
    that take just one input channel, whatever its weight, share that channel's ring.

    While the right channel is the left one, the right ring is not written, and its readers read the left one: once
    the two rings hold the same, they take turns in nothing but the cache. When the channels part, the left ring is
    copied into the right one first, so nobody hears a difference. A mono input arrives here as two channels alike,
    which part wherever the input offset gives them gains or delays of their own.
*/
class RoomSimulatorInputRouter final : public AudioProcessingComponent, public RoomRenderComponent
{
public:
    void renderFrameChanged (const RenderFrame&) override;
    void reset() override;

    /** Control thread, after renderFrameChanged(): how far back the readers of the rings look, besides a block. No
        ring is kept when nobody reads them, which a delay below 0 says.
    */
    void prepareHistories (int longestDelaySamples);

    /** How long a silence leaves nothing in the rings, in samples. */
    int getMemorySamples() const;

    /** Audio thread. An entry that takes just one channel points into the input. */
    RoutedSignals route (const juce::AudioBuffer<float>& input, int numSamples);

private:
    void writeChannels (const float* left, const float* right, int numSamples);

    /** Where an entry's signal comes from: a channel of the input, or a mix of its own. */
    enum class Source
    {
        left,
        right,
        mix
    };

    std::vector<RoutingMatrixEntry> matrix;
    std::vector<Source> sources;
    std::vector<AlignedFloatVector> mixes; ///< One for each entry that mixes.
    std::vector<DelayRing> histories;      ///< Left, right, then one for each entry that mixes.
    std::array<bool, 2> channelIsHeard {}; ///< Whether the channel has a ring of its own.
    std::vector<RoutedSignal> signals;

    /** While it follows, the right ring is not written, and its readers read the left one. */
    RightFollowsLeft rightFollowsLeft;
};
} // namespace orv
