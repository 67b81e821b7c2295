#pragma once

#include "engine/room/StageDimensions.h"

#include <numbers>
#include <optional>

/** What a group of sources and a microphone array have in common: their members stand in a frame of their own, whose
    +y is the horizontal direction the whole is facing and whose +x is its right-hand side.
*/
namespace orv::localFrame
{
/** A local vector along the stage's axes. */
constexpr Vector3d rotate (Vector3d local, Vector3d facing)
{
    return { facing.y * local.x + facing.x * local.y, facing.y * local.y - facing.x * local.x, local.z };
}

/** 0 turns face +y, a quarter turn faces +x. */
inline Vector3d facingFromTurns (double turns)
{
    const auto radians = 2 * std::numbers::pi * turns;
    return { float (std::sin (radians)), float (std::cos (radians)), 0.0f };
}

/** In (-0.5, 0.5]. */
inline double turnsFromFacing (Vector3d facing)
{
    const auto turns = std::atan2 (double (facing.x), double (facing.y)) / (2 * std::numbers::pi);
    return turns > -0.5 ? turns : turns + 1.0;
}

/** Nothing for (0, 0). */
inline std::optional<Vector3d> facingTowards (float x, float y)
{
    const auto length = std::hypot (x, y);
    return std::isnormal (length) ? std::optional (Vector3d { x / length, y / length, 0.0f }) : std::nullopt;
}

/** The frame's origin, moved on each axis by the largest push that any member needs to get into the stage box. */
template <typename Members>
Vector3d clampOrigin (Vector3d origin, Vector3d facing, const Members& members, const StageDimensions& stage)
{
    const auto larger = [] (float a, float b) { return std::abs (b) > std::abs (a) ? b : a; };
    Vector3d correction;

    for (const auto& member : members)
    {
        const auto push = stage.getClampingOffset (rotate (member.position, facing) + origin);
        correction = { larger (correction.x, push.x), larger (correction.y, push.y), larger (correction.z, push.z) };
    }

    return origin + correction;
}
} // namespace orv::localFrame
