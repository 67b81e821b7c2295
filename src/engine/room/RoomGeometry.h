#pragma once

#include "engine/room/Surface.h"

#include <algorithm>
#include <vector>

namespace orv
{
/** The reflecting surfaces of a room, or of one mirror image of it. Surface gains and reflection paths name a surface
    by its index here.
*/
struct RoomGeometry
{
    std::vector<Surface> surfaces;

    int getNumSurfaces() const { return int (surfaces.size()); }
    const Surface& getSurface (int index) const { return surfaces[size_t (index)]; }

    void transform (const Matrix4x4& matrix)
    {
        for (auto& surface : surfaces)
            surface.transform (matrix);
    }

    bool isInFrontOf (const Surface& other) const
    {
        return std::ranges::all_of (surfaces, [&] (const Surface& surface) { return surface.isInFrontOf (other); });
    }
};
} // namespace orv
