#pragma once

/*  Walls stand exactly on a room's outline and lean outwards, as they would seem to from high above the middle of the
    room. So their faces show, with their panels and windows.
*/

#include "artwork/rooms/Materials.h"

namespace orv::artwork::rooms
{
/** The face of a wall. x counts its bays; y runs from 0 at the floor to 1 at the top. */
using Facing = std::function<Finish (Point)>;

Facing slats (Hex wood);
Facing acousticPanels (Hex cloth, Hex wood);
Facing barrelDiffusers (Hex cloth, Hex wood);
Facing panelling (Hex paint, Hex moulding);
Facing masonry (Hex stone, Hex glass);

struct Walls
{
    Facing facing;
    float bayWidth;
    float lean = 1.1f;
    float thickness = 0.45f;
};

/** Cuts away all that was laid outside the outline. */
void trimTo (Scene&, const Outline&);

void raiseWalls (Scene&, const Outline&, const Walls&);
} // namespace orv::artwork::rooms
