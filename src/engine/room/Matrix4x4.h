/*
 * Moves points and directions by adding up the axis rows, each scaled by one coordinate; only
 * points also get the translation.
 */
#pragma once

#include "engine/room/Vector3d.h"

namespace orv
{
/** An affine transformation of row vectors, by its four rows. The last column is always (0, 0, 0, 1) and not stored. */
struct Matrix4x4
{
    Vector3d xAxis { 1, 0, 0 };
    Vector3d yAxis { 0, 1, 0 };
    Vector3d zAxis { 0, 0, 1 };
    Vector3d translation;

    static constexpr Matrix4x4 mirrorInPlane (Vector3d pointInPlane, Vector3d unitNormal)
    {
        // For the plane x = 3 with normal (1, 0, 0), xAxis becomes (-1, 0, 0) and the translation
        // (6, 0, 0), so x = 1 lands on 5.
        const auto twice = unitNormal * 2.0f;
        return { Vector3d { 1, 0, 0 } - twice * unitNormal.x, Vector3d { 0, 1, 0 } - twice * unitNormal.y,
                 Vector3d { 0, 0, 1 } - twice * unitNormal.z, twice * unitNormal.dot (pointInPlane) };
    }

    constexpr Vector3d transformDirection (Vector3d v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vector3d transformPoint (Vector3d point) const { return transformDirection (point) + translation; }

    constexpr Matrix4x4 followedBy (const Matrix4x4& next) const
    {
        // The translation is where the origin goes, so it is transformed as a point; the axes are
        // directions and must not pick up next's translation.
        return { next.transformDirection (xAxis), next.transformDirection (yAxis), next.transformDirection (zAxis),
                 next.transformPoint (translation) };
    }
};
} // namespace orv
