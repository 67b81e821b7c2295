/*
 * Builds the paths, outlines and frames that the scenes are made of. Much of it rests on one
 * convention: outlines run anticlockwise, so the room is to the left of each edge and the outside
 * to its right. Frames that follow a wall have +x along it, which turns their +y into the room.
 */
#include "artwork/rooms/Shapes.h"

namespace orv::artwork::rooms
{
namespace
{
// The direction turned clockwise by a right angle: from (0, 0) to (2, 0) it is (0, -1). The two
// points must differ, since their distance is the divisor.
Point outwardNormal (Point from, Point to)
{
    return Point (to.y - from.y, from.x - to.x) / from.getDistanceFrom (to);
}

Frame along (Point position, Point direction)
{
    return Frame::rotation (std::atan2 (direction.y, direction.x)).translated (position);
}
} // namespace

Point polar (Point centre, float radius, float degrees)
{
    return Point (radius, 0.0f).transformedBy (at (centre, degrees));
}

Frame at (Point position, float turnedByDegrees)
{
    return Frame::rotation (juce::degreesToRadians (turnedByDegrees)).translated (position);
}

Frame facing (Point position, Point target)
{
    // The x axis goes along the normal to the right of the line of sight, which leaves +y pointing
    // at the target.
    return along (position, outwardNormal (position, target));
}

Frame at (const Frame& outer, Point position, float turnedByDegrees)
{
    // The inner placement applies first, so the position and the turn are measured in the outer
    // frame.
    return at (position, turnedByDegrees).followedBy (outer);
}

Point originOf (const Frame& frame)
{
    return Point().transformedBy (frame);
}

Shape box (Point centre, float width, float depth, float cornerRadius)
{
    Shape shape;
    shape.addRoundedRectangle (Area (width, depth).withCentre (centre), cornerRadius);
    return shape;
}

Shape disc (Point centre, float radius)
{
    Shape shape;
    shape.addEllipse (Area (2.0f * radius, 2.0f * radius).withCentre (centre));
    return shape;
}

Shape polygon (const Outline& corners)
{
    Shape shape;
    // Needs at least one corner.
    shape.startNewSubPath (corners.front());
    for (size_t i = 1; i < corners.size(); ++i)
        shape.lineTo (corners[i]);
    shape.closeSubPath();
    return shape;
}

Shape line (Point from, Point to, float width)
{
    Shape shape;
    shape.addLineSegment ({ from, to }, width);
    return shape;
}

Shape sector (Point centre, float innerRadius, float outerRadius, float fromDegrees, float toDegrees)
{
    constexpr int numSteps = 90;

    Outline corners (2 * numSteps + 2);
    for (size_t i = 0; i <= numSteps; ++i)
    {
        const auto degrees = std::lerp (fromDegrees, toDegrees, static_cast<float> (i) / numSteps);
        corners[i] = polar (centre, outerRadius, degrees);
        // The inner arc is filled in from the end of the list, so the outline goes out along one
        // arc and returns along the other without crossing itself.
        corners[corners.size() - 1 - i] = polar (centre, innerRadius, degrees);
    }
    return polygon (corners);
}

Shape rim (const Shape& shape, float width)
{
    constexpr float accuracy = 200.0f; // JUCE flattens curves for pixels, and these are metres

    Shape band;
    // The band is centred on the edge, with half of its width on either side.
    juce::PathStrokeType (width, juce::PathStrokeType::mitered).createStrokedPath (band, shape, {}, accuracy);
    return band;
}

Shape mirrored (Shape shape)
{
    shape.applyTransform (Frame::scale (-1.0f, 1.0f));
    return shape;
}

std::vector<Edge> edgesOf (const Outline& corners)
{
    std::vector<Edge> edges;
    for (size_t i = 0; i < corners.size(); ++i)
        edges.emplace_back (corners[i], corners[(i + 1) % corners.size()]);
    return edges;
}

Outline expanded (const Outline& corners, float distance)
{
    const auto count = corners.size();

    Outline result;
    for (size_t i = 0; i < count; ++i)
    {
        const auto before = outwardNormal (corners[(i + count - 1) % count], corners[i]);
        const auto after = outwardNormal (corners[i], corners[(i + 1) % count]);
        // Moves the corner to where the two shifted sides meet. At a right angle the dot product
        // is 0 and the corner moves by the distance along both normals; on a straight run it is 1
        // and the corner moves by the distance once. A side that doubles straight back would
        // divide by zero. Corners keep their number and order, so they can be paired with the
        // originals.
        result.push_back (corners[i] + (before + after) * distance / (1.0f + before.getDotProduct (after)));
    }
    return result;
}

Frame middleOf (Edge wall)
{
    return along (wall.getPointAlongLineProportionally (0.5f), wall.getEnd() - wall.getStart());
}

std::vector<Frame> baysAlong (Edge wall, float width)
{
    // A 10 m wall with a width of 3 gets three bays of 3.33 m, with middles at -3.33, 0 and 3.33
    // from its own. A short wall still gets one.
    const auto count = std::max (1.0f, std::round (wall.getLength() / width));

    std::vector<Frame> bays;
    for (auto middle = 0.5f; middle < count; ++middle)
        bays.push_back (at (middleOf (wall), { (middle / count - 0.5f) * wall.getLength(), 0.0f }));
    return bays;
}
} // namespace orv::artwork::rooms
