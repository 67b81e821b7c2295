#pragma once

#include "engine/room/SourceCapsulePaths.h"

namespace orv
{
/** One early reflection. */
struct RoomTap
{
    float gain = 0.0f;    ///< Linear; negative for an inverted reflection.
    float delayMs = 0.0f; ///< The time of flight less the response's offset: slightly negative for the shortest paths.

    bool operator== (const RoomTap&) const = default;
};

/** What a reflection from one surface does to the sound. */
struct RoomSurfaceGain
{
    enum class Polarity
    {
        normal,
        inverted
    };

    int surface = -1;
    double levelDb = 0.0;
    Polarity polarity = Polarity::normal;
};

/** A room's voicing: the constants by which reflection paths become taps. */
struct RoomTapBuilder
{
    double levelDb;
    float offsetMs;        ///< The delay that the room's responses add, and which is therefore taken off every tap.
    double maximumDelayMs; ///< Later reflections are dropped.
    float secondOrderFactor;
    float windowMs;                   ///< Earlier reflections are faded, since they would comb with the direct sound.
    RoomSurfaceGain surfaceGains[10]; ///< A surface that is not listed reflects unchanged.

    float getSurfaceGain (int surface) const;

    /** In the order of the paths. The direct path is never a tap. */
    std::vector<RoomTap> buildTaps (const SourceCapsulePaths&) const;
};
} // namespace orv
