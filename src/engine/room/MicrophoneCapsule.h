#pragma once

#include "engine/room/Vector3d.h"

namespace orv
{
/** One microphone of an array. */
struct MicrophoneCapsule
{
    static constexpr int leftChannel = 1, rightChannel = 2, centreChannel = 3;

    Vector3d position;
    Vector3d direction { 0, 1, 0 };
    float pattern = 0.0f; ///< 0 is omnidirectional, 0.5 a cardioid, 1 a figure of eight.
    int outputChannel = 0;

    /** The pan that a mixer channel takes from its capsule. */
    static constexpr float getPanForChannel (int channel)
    {
        return channel == leftChannel ? 0.0f : channel == rightChannel ? 1.0f : 0.5f;
    }

    bool operator== (const MicrophoneCapsule&) const = default;
};

/** The most that a stored value may hold. */
inline constexpr int maximumNumCapsules = 8;
} // namespace orv
