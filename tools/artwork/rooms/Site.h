#pragma once

#include "artwork/rooms/Shapes.h"
#include "engine/room/OrvRoom.h"

namespace orv::artwork::rooms
{
/** What the simulation knows of a room, seen from above. The pictures are built on it, so they show what is heard. */
struct Site
{
    explicit Site (const OrvRoom&);

    Edge wallNear (Point) const;

    Outline walls; ///< Empty for the free field.
    Shape floor;
    Area stage;
    Area picture;
};
} // namespace orv::artwork::rooms
