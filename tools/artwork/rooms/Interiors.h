#pragma once

/*  Each room from the floor up. The grid, the seating plans and the instruments are drawn over these pictures, so the
    places where an ensemble sits stay empty and evenly lit, and all else stays darker.
*/

#include "artwork/rooms/Scene.h"
#include "artwork/rooms/Site.h"

namespace orv::artwork::rooms
{
void concertHallA (Scene&, const Site&);
void concertHallB (Scene&, const Site&);
void scoringStageA (Scene&, const Site&);
void scoringStageB (Scene&, const Site&);
void studio (Scene&, const Site&);
void chamber (Scene&, const Site&);
void opera (Scene&, const Site&);
void church (Scene&, const Site&);
void cathedral (Scene&, const Site&);
} // namespace orv::artwork::rooms
