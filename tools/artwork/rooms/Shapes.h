#pragma once

// Plan geometry, in stage metres: x to the right, y towards the back, angles in degrees from +x towards +y.

#include "artwork/Drawing.h"

#include <vector>

namespace orv::artwork::rooms
{
using Area = juce::Rectangle<float>;
using Shape = juce::Path;

/** Corners, anticlockwise. */
using Outline = std::vector<Point>;

/** One side of an outline, which has the room on its left. */
using Edge = juce::Line<float>;

/** Where a thing stands. Things are described around their own origin, facing +y. */
using Frame = juce::AffineTransform;

Point polar (Point centre, float radius, float degrees);

Frame at (Point, float turnedByDegrees = 0.0f);
Frame facing (Point position, Point target);

/** A place given from within another frame. */
Frame at (const Frame&, Point, float turnedByDegrees = 0.0f);

Point originOf (const Frame&);

Shape box (Point centre, float width, float depth, float cornerRadius = 0.0f);
Shape disc (Point centre, float radius);
Shape polygon (const Outline&);
Shape line (Point from, Point to, float width);
Shape sector (Point centre, float innerRadius, float outerRadius, float fromDegrees, float toDegrees);

/** A band along the edge of a shape. */
Shape rim (const Shape&, float width);

/** Flipped to the other side of the stage. */
Shape mirrored (Shape);

std::vector<Edge> edgesOf (const Outline&);

/** Every side moved outwards by the distance. */
Outline expanded (const Outline&, float distance);

/** The middle of a wall, facing into the room. */
Frame middleOf (Edge);

/** Divides a wall into equal bays of about the given width, and gives the middle of each, facing into the room. */
std::vector<Frame> baysAlong (Edge, float width);
} // namespace orv::artwork::rooms
