#pragma once

#include "engine/room/Vector3d.h"

#include <algorithm>

namespace orv
{
/** The box that sources and microphones are kept in, in metres. It is centred on x = 0 and stands on z = 0. */
struct StageDimensions
{
    double width = 50.0;
    double depth = 50.0;
    double height = 20.0;
    double frontOffset = 25.0; ///< From the front edge back to the stage origin.

    Vector3d getMinimumCorner() const { return { float (-width / 2), float (-frontOffset), 0.0f }; }
    Vector3d getMaximumCorner() const { return { float (width / 2), float (depth - frontOffset), float (height) }; }

    Vector3d clampPoint (Vector3d point) const
    {
        const auto low = getMinimumCorner(), high = getMaximumCorner();
        return { std::clamp (point.x, low.x, high.x), std::clamp (point.y, low.y, high.y),
                 std::clamp (point.z, low.z, high.z) };
    }

    /** The shortest move that brings the point into the box. */
    Vector3d getClampingOffset (Vector3d point) const { return clampPoint (point) - point; }

    bool operator== (const StageDimensions&) const = default;
};
} // namespace orv
