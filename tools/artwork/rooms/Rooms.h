#pragma once

/*  The rooms' plans and icons. A plan is made in three steps:

    1. A Site takes the walls, the stage box and the picture's area from the room that is simulated.
    2. The room's function in Interiors.cpp builds a Scene on it, from Materials, Furnishings and Walls.
    3. render() in Lighting.h lights the scene.
*/

#include <juce_core/juce_core.h>

namespace orv::artwork
{
/** Writes the plans and the icons into a folder, or throws. */
void writeRooms (const juce::File& folder);
} // namespace orv::artwork
