#pragma once

#include "engine/room/MicrophoneCapsule.h"
#include "engine/room/SoundSourceSetup.h"

#include <span>

namespace orv
{
/** One source heard by one capsule, and how much of each input channel takes that way. */
struct RoutingMatrixEntry
{
    int source = 0;
    int capsule = 0;
    float leftGain = 0.0f;
    float rightGain = 0.0f;

    bool isActive() const { return leftGain != 0.0f || rightGain != 0.0f; }

    /** Whether it takes one input channel alone, so that its signal is that channel scaled by getWeight(). */
    bool takesOneChannel() const { return (leftGain == 0.0f) != (rightGain == 0.0f); }

    /** The channel it takes alone: 0 left, 1 right. */
    int getChannel() const { return leftGain != 0.0f ? 0 : 1; }

    /** The scale of that channel, which its readers apply; 1 for an entry that mixes. */
    float getWeight() const { return takesOneChannel() ? leftGain + rightGain : 1.0f; }

    bool operator== (const RoutingMatrixEntry&) const = default;
};

/** The value of "RoomSimulator Routing": which input channel feeds which source and which capsule. */
struct RoomSimulatorRouting
{
    struct Weights
    {
        float fromLeft = 0.0f;
        float fromRight = 0.0f;

        bool operator== (const Weights&) const = default;
    };

    std::vector<Weights> capsuleWeights;
    std::vector<Weights> sourceWeights;
    std::vector<RoutingMatrixEntry> matrix; ///< Follows from the weights: call buildMatrix() after changing them.

    /** A value that is missing or damaged gives an empty routing, which is compatible with no layout. */
    static RoomSimulatorRouting fromVar (const juce::var&);
    juce::var toVar() const;

    int getNumCapsules() const { return int (capsuleWeights.size()); }

    /** Whether there are weights for just these capsules and sources. */
    bool isCompatible (std::span<const MicrophoneCapsule>, std::span<const SoundSource>) const;

    /** Keeps the sides apart: the left input reaches the left and centre capsules, through the left of two sources. */
    void resetToDefaults (std::span<const MicrophoneCapsule>, std::span<const SoundSource>);

    /** An entry for every source and capsule that share an input channel, ordered by source and then by capsule. */
    void buildMatrix();

    bool operator== (const RoomSimulatorRouting&) const = default;
};
} // namespace orv
