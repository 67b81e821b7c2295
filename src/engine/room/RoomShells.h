#pragma once

#include "engine/room/RoomGeometry.h"

/** The walls, floor and ceiling of each room, in stage coordinates. Every normal points into the room. A shell is not
    aligned to its stage box, and in the smaller rooms the box reaches behind some of the walls.
*/
namespace orv::roomShells
{
RoomGeometry cathedral();
RoomGeometry chamber();
RoomGeometry church();
RoomGeometry concertHallA();
RoomGeometry concertHallB();
RoomGeometry opera();
RoomGeometry scoringStageA();
RoomGeometry scoringStageB();
RoomGeometry studio();
} // namespace orv::roomShells
