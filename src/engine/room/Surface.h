#pragma once

#include "engine/room/Matrix4x4.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace orv
{
struct Ray
{
    Vector3d origin;
    Vector3d direction; ///< Unit length.
};

/** A parallelogram. Its normal is fixed when it is made and mirrored along with it, so it keeps facing its room. */
class Rectangle3d
{
public:
    Rectangle3d (Vector3d origin, Vector3d cornerA, Vector3d cornerB);

    int getNumVertices() const { return 4; }
    Vector3d getVertex (int index) const;
    Vector3d getPointInPlane() const { return origin; }
    Vector3d getNormal() const { return normal; }

    /** For a point in the plane. The edges belong to the rectangle. */
    bool contains (Vector3d point) const;
    void transform (const Matrix4x4&);

private:
    Vector3d origin, edge1, edge2, normal;
};

/** A flat polygon, convex or not. Its normal follows from its first three vertices, so a mirror turns it to face away
    from the mirrored room.
*/
class Polygon
{
public:
    static constexpr int maximumNumVertices = 16;

    explicit Polygon (std::span<const Vector3d> vertices);

    int getNumVertices() const { return numVertices; }
    Vector3d getVertex (int index) const { return vertices[size_t (index)]; }
    Vector3d getPointInPlane() const { return vertices[0]; }

    /** Not of unit length. */
    Vector3d getNormal() const { return (vertices[2] - vertices[1]).cross (vertices[0] - vertices[1]); }

    /** For a point in the plane. */
    bool contains (Vector3d point) const;
    void transform (const Matrix4x4&);

private:
    std::array<Vector3d, maximumNumVertices> vertices;
    int numVertices;
};

/** A wall, a floor or a ceiling. Its front is the side that its normal points to. */
class Surface
{
public:
    explicit Surface (const Rectangle3d& rectangle) : shape (rectangle) {}
    explicit Surface (const Polygon& polygon) : shape (polygon) {}

    int getNumVertices() const;
    Vector3d getVertex (int index) const;

    /** How far along the ray it meets this surface, from either side. A surface that the ray starts on is not met. */
    std::optional<float> intersectRay (const Ray&) const;

    /** The mirror in this surface's plane. */
    Matrix4x4 getReflectionMatrix() const;
    void transform (const Matrix4x4&);

    /** Whether the point is in front of this surface, or in its plane. */
    bool isInFront (Vector3d point) const;

    /** Whether all of this surface is in front of the other. */
    bool isInFrontOf (const Surface& other) const;

    /** Not necessarily of unit length. */
    Vector3d getNormal() const;

private:
    Vector3d getPointInPlane() const;

    std::variant<Rectangle3d, Polygon> shape;
};
} // namespace orv
