#pragma once

#include "engine/room/MicrophoneCapsule.h"
#include "engine/room/SoundSourceSetup.h"
#include "engine/room/SurfaceChain.h"

namespace orv
{
/** At 343 m/s. */
inline constexpr double millisecondsPerMetre = 1000.0 / 343.0;

/** One way that sound takes from a source to a capsule. */
struct ReflectionPath
{
    float distance = 0.0f;         ///< In metres.
    float sourceCosine = 1.0f;     ///< Of the angle at which it leaves the source; 1 is straight ahead.
    float microphoneCosine = 1.0f; ///< Of the angle at which it reaches the capsule.
    SurfaceChain surfaces;

    int getOrder() const { return surfaces.order; }
    double getDelayMs() const { return distance * millisecondsPerMetre; }

    bool operator== (const ReflectionPath&) const = default;
};

/** All the ways from one source to one capsule: what one entry of the routing matrix is rendered from. */
struct SourceCapsulePaths
{
    SoundSource source;                ///< In stage coordinates.
    MicrophoneCapsule capsule;         ///< In its array's local frame.
    std::vector<ReflectionPath> paths; ///< The direct path, then the reflections by ascending order.

    const ReflectionPath& getDirectPath() const { return paths.front(); }

    /** The gain law of direct sound and reflections alike: distance, both polar patterns, and a loss per reflection. */
    float getGain (const ReflectionPath& path) const
    {
        constexpr auto unityGainMetres = 4.0f;
        constexpr auto nearestMetres = 0.1f; // A source can be put right on a capsule.
        constexpr auto lossPerReflection = 0.2;

        const auto polar = [] (float pattern, float cosine) { return pattern * cosine + 1.0f - pattern; };
        const auto spread = unityGainMetres * polar (source.directivity, path.sourceCosine)
                            / std::max (path.distance, nearestMetres) * polar (capsule.pattern, path.microphoneCosine);

        // The loss is divided out in double: a reflection keeps the gain it was voiced with to the last bit.
        return static_cast<float> (spread / (1.0 + lossPerReflection * path.getOrder()));
    }

    bool operator== (const SourceCapsulePaths&) const = default;
};
} // namespace orv
