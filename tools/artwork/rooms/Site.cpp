/*
 * Derives a room's plan from its simulated geometry. Surfaces that face upwards give their edges,
 * those shared by two of them cancel out, and the rest are chained into the outline of the walls.
 * The stage and picture areas come straight from the room's dimensions.
 */
#include "artwork/rooms/Site.h"

namespace orv::artwork::rooms
{
namespace
{
std::vector<Edge> floorEdgesOf (const RoomGeometry& geometry)
{
    std::vector<Edge> edges;
    for (const auto& surface : geometry.surfaces)
    {
        // Keeps surfaces whose normal is within 60 degrees of straight up.
        if (surface.getNormal().normalised().z < 0.5f)
            continue;

        for (int i = 0; i < surface.getNumVertices(); ++i)
        {
            const auto from = surface.getVertex (i), to = surface.getVertex ((i + 1) % surface.getNumVertices());
            const Edge edge (from.x, from.y, to.x, to.y);

            // Where two parts of the floor meet there is no wall.
            if (std::erase (edges, edge.reversed()) == 0)
                edges.push_back (edge);
        }
    }
    return edges;
}

Outline joined (const std::vector<Edge>& edges)
{
    Outline corners;
    // Goes from each edge to the one that starts where it ends. The count stops it after one
    // round, and a gap in the chain ends it early.
    for (auto edge = edges.begin(); edge != edges.end() && corners.size() < edges.size();
         edge = std::ranges::find (edges, edge->getEnd(), &Edge::getStart))
        corners.push_back (edge->getStart());
    return corners;
}

Area centredArea (double width, double depth, double frontOffset)
{
    // The front edge lies at minus the offset, and x is centred on 0.
    return juce::Rectangle (-0.5 * width, -frontOffset, width, depth).toFloat();
}
} // namespace

Site::Site (const OrvRoom& room) : walls (joined (floorEdgesOf (room.createGeometry())))
{
    if (! walls.empty())
        floor = polygon (walls);

    const auto box = room.getStageDimensions();
    const auto image = room.getImageArea();
    stage = centredArea (box.width, box.depth, box.frontOffset);
    picture = centredArea (image.width, image.depth, image.originOffset);
}

Edge Site::wallNear (Point point) const
{
    // Needs a room with walls, because the minimum of an empty range is undefined.
    const auto distance = [point] (Edge edge) { return edge.findNearestPointTo (point).getDistanceFrom (point); };
    return std::ranges::min (edgesOf (walls), {}, distance);
}
} // namespace orv::artwork::rooms
