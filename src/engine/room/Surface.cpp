/*
 * Does the geometry of flat surfaces: where a ray meets one, which side a point is on, and how it
 * is mirrored. Surface forwards to the rectangle or polygon it holds and builds the shared tests
 * on their normal, one point in the plane and contains. A ray is first met with the endless plane,
 * and only then is the hit tested against the outline. Normals may have any length, so the code
 * either uses their sign, lets the length cancel, or normalises.
 */
#include "engine/room/Surface.h"

#include <algorithm>

namespace orv
{
namespace
{
constexpr double nearestHitMetres = 0.0001;

struct PlanePoint
{
    float u, v;
};

/** Drops the coordinate along which the normal is longest, which distorts the plane least. */
PlanePoint flatten (Vector3d point, Vector3d normal)
{
    const auto x = std::abs (normal.x), y = std::abs (normal.y), z = std::abs (normal.z);

    // For a floor with the normal (0, 0, 1) this drops z and keeps x and y.
    if (z > std::max (x, y))
        return { point.x, point.y };

    return y > x ? PlanePoint { point.x, point.z } : PlanePoint { point.y, point.z };
}

/** An edge that starts at the origin counts as crossing. */
bool crossesPositiveUAxis (PlanePoint from, PlanePoint to)
{
    if (from.u == 0.0f && from.v == 0.0f)
        return true;

    // Zero counts as the positive side for both ends, so a corner lying on the axis is not counted
    // for both of the edges that meet there.
    if ((from.v >= 0.0f) == (to.v >= 0.0f))
        return false;

    if ((from.u > 0.0f) == (to.u > 0.0f))
        return from.u > 0.0f;

    // Where the edge meets v = 0. From (-1, -1) to (3, 1) that is (-1 + 3) / 2 = 1, a crossing.
    return (from.u * to.v - from.v * to.u) / (to.v - from.v) > 0.0f;
}
} // namespace

// The order of the corners decides which side is the front: swapping cornerA and cornerB reverses
// the normal. The edges must stay declared before the normal, which is computed from them.
Rectangle3d::Rectangle3d (Vector3d corner, Vector3d cornerA, Vector3d cornerB)
    : origin (corner),
      edge1 (cornerA - corner),
      edge2 (cornerB - corner),
      normal (edge1.cross (edge2).normalised())
{
}

Vector3d Rectangle3d::getVertex (int index) const
{
    switch (index)
    {
        case 0: return origin + edge2;
        case 1: return origin;
        case 2: return origin + edge1;
        case 3: return origin + edge1 + edge2;
        default: return {};
    }
}

bool Rectangle3d::contains (Vector3d point) const
{
    const auto isAlong = [offset = point - origin] (Vector3d edge)
    {
        // Comparing with the squared length saves a division: along an edge of 4 m the projection
        // may run from 0 to 16.
        const auto projection = offset.dot (edge);
        return projection >= 0.0f && projection <= edge.dot (edge);
    };

    return isAlong (edge1) && isAlong (edge2);
}

void Rectangle3d::transform (const Matrix4x4& matrix)
{
    origin = matrix.transformPoint (origin);
    edge1 = matrix.transformDirection (edge1);
    edge2 = matrix.transformDirection (edge2);
    normal = matrix.transformDirection (normal);
}

Polygon::Polygon (std::span<const Vector3d> corners) : numVertices (std::min (int (corners.size()), maximumNumVertices))
{
    // The assertion only acts in debug builds; the limited vertex count keeps the copy within the
    // array in the others.
    jassert (corners.size() >= 3 && corners.size() <= vertices.size());
    std::copy_n (corners.begin(), numVertices, vertices.begin());
}

bool Polygon::contains (Vector3d point) const
{
    const auto normal = getNormal();
    const auto seenFromPoint = [&] (int index) { return flatten (getVertex (index % numVertices) - point, normal); };
    auto inside = false;

    // Each crossing toggles the result, so an odd number means inside, for concave outlines too.
    // The last edge wraps round to the first vertex.
    for (int i = 0; i < numVertices; ++i)
        inside ^= crossesPositiveUAxis (seenFromPoint (i), seenFromPoint (i + 1));

    return inside;
}

void Polygon::transform (const Matrix4x4& matrix)
{
    for (auto& vertex : std::span (vertices).first (size_t (numVertices)))
        vertex = matrix.transformPoint (vertex);
}

int Surface::getNumVertices() const
{
    return std::visit ([] (const auto& s) { return s.getNumVertices(); }, shape);
}

Vector3d Surface::getVertex (int index) const
{
    return std::visit ([index] (const auto& s) { return s.getVertex (index); }, shape);
}

Vector3d Surface::getNormal() const
{
    return std::visit ([] (const auto& s) { return s.getNormal(); }, shape);
}

Vector3d Surface::getPointInPlane() const
{
    return std::visit ([] (const auto& s) { return s.getPointInPlane(); }, shape);
}

std::optional<float> Surface::intersectRay (const Ray& ray) const
{
    const auto normal = getNormal();
    // The normal's length appears above and below the line and cancels out.
    const auto distance = (getPointInPlane() - ray.origin).dot (normal) / ray.direction.dot (normal);

    // Not finite for a ray that runs along the plane.
    if (! std::isfinite (distance) || distance <= nearestHitMetres)
        return std::nullopt;

    const auto hit = ray.origin + ray.direction * distance;
    const auto isInside = std::visit ([hit] (const auto& s) { return s.contains (hit); }, shape);
    return isInside ? std::optional (distance) : std::nullopt;
}

Matrix4x4 Surface::getReflectionMatrix() const
{
    return Matrix4x4::mirrorInPlane (getPointInPlane(), getNormal().normalised());
}

void Surface::transform (const Matrix4x4& matrix)
{
    std::visit ([&] (auto& s) { s.transform (matrix); }, shape);
}

bool Surface::isInFront (Vector3d point) const
{
    return (point - getPointInPlane()).dot (getNormal()) >= 0.0f;
}

bool Surface::isInFrontOf (const Surface& other) const
{
    // The corners suffice, because a flat outline lies within their hull and so on the same side
    // of a plane.
    for (int i = 0; i < getNumVertices(); ++i)
        if (! other.isInFront (getVertex (i)))
            return false;

    return true;
}
} // namespace orv
