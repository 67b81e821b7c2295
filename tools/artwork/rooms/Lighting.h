#pragma once

#include "artwork/rooms/Scene.h"

namespace orv::artwork::rooms
{
/** A soft pool of light around the target, with a little over a third of its strength at the two radii. */
Lamp spotlight (Point position, float height, Point target, Point radii, Rgb light);

/** A small lamp that lights what is around it. */
Lamp lantern (Point position, float height, float radius, Rgb light);

/** The patch that a low sun throws through a pointed window of three lights, along the frame's +y.
    The panes take their colours from the list.
*/
Lamp windowLight (const Frame& sill, float width, float length, std::vector<Rgb> panes);

/** Lights the scene and gives its picture, which fades to nothing around the building and towards its own edges. */
juce::Image render (const Scene&);
} // namespace orv::artwork::rooms
