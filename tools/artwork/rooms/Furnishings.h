#pragma once

// What stands in the rooms. Each thing faces the +y of its frame, and stands on whatever was laid there before.

#include "artwork/rooms/Materials.h"

namespace orv::artwork::rooms
{
// Light, as it falls on a floor at full strength.
inline constexpr Rgb stageLight { 1.0f, 0.93f, 0.82f }, candleLight { 1.0f, 0.66f, 0.34f },
    daylight { 0.72f, 0.86f, 1.1f };

struct SeatingStyle
{
    Hex upholstery;
    Hex floor;
    Hex parapet;
};

/** A block of the audience. Its frame is the middle of its front edge, and its rows curve around a point ahead. */
struct SeatBlock
{
    float width; ///< Along the front edge.
    int numRows;
    float radius = 200.0f; ///< Of the front edge.
    float level = 0.0f;
};

void chair (Scene&, const Frame&, Hex upholstery);
void seatRows (Scene&, const Frame&, const SeatBlock&, const SeatingStyle&);

/** Seat rows behind a parapet. */
void terrace (Scene&, const Frame&, const SeatBlock&, const SeatingStyle&);

/** A raised floor with a nosing along its edge. */
void platform (Scene&, const Shape&, float level, const Material&, Hex nosing);

// In the halls and the opera.
void operaBox (Scene&, const Frame&, Hex velvet, Hex gilt);
void curtain (Scene&, const Frame&, float width, float fullness, Hex cloth);
void musicStand (Scene&, const Frame&);
void organ (Scene&, const Frame&, float width);

// In the churches.
void pew (Scene&, const Frame&, float length);
void pier (Scene&, const Frame&, float radius, Hex);
void altar (Scene&, const Frame&);
void candleStand (Scene&, Point);

// In the studios and the salon.
void grandPiano (Scene&, const Frame&);
void timpani (Scene&, const Frame&);
void drumKit (Scene&, const Frame&);
void amplifier (Scene&, const Frame&);
void acousticScreen (Scene&, const Frame&, Hex cloth);
void sofa (Scene&, const Frame&, Hex upholstery);
void layRug (Scene&, const Frame&, Point size, Hex field, Hex pattern);

/** A room of its own behind the frame's origin, with the desk looking through a window towards +y. */
void controlRoom (Scene&, const Frame&, float width, float depth);
} // namespace orv::artwork::rooms
