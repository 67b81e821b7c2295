#pragma once

// Repeatable irregularity, and the arithmetic of things laid in rows.

#include "artwork/rooms/Shapes.h"

namespace orv::artwork::rooms
{
inline float fraction (float value)
{
    return value - std::floor (value);
}

/** How far a position is from the nearest of the joints at every multiple of the spacing. */
inline float distanceToJoint (float position, float spacing)
{
    return std::abs (position - spacing * std::round (position / spacing));
}

/** A value from -1 to 1 that is constant over each unit square, and unrelated between squares. */
inline float chance (Point point)
{
    return noise ({ std::floor (point.x), std::floor (point.y) });
}

/** Noise with finer detail on it. */
inline float mottle (Point point)
{
    return 0.55f * noise (point) + 0.3f * noise (point.rotatedAboutOrigin (0.6f) * 2.3f)
           + 0.15f * noise (point.rotatedAboutOrigin (1.3f) * 5.1f);
}
} // namespace orv::artwork::rooms
