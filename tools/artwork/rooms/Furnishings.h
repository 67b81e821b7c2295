#pragma once

// What stands in the rooms. Each thing faces the +y of its frame, and stands on whatever was laid there before.

#include "artwork/rooms/Materials.h"

namespace orv::artwork::rooms
{
// Light, as it falls on a floor at full strength.
inline constexpr Rgb stageLight { 1.0f, 0.93f, 0.82f }, candleLight { 1.0f, 0.66f, 0.34f },
    daylight { 0.72f, 0.86f, 1.1f };

/** A block of the audience: curved rows around a focus, rising away from it. */
struct Seating
{
    Point focus;
    Hex upholstery;
    Hex floor;
    float level = 0.0f;
    float risePerRow = 0.1f;
};

void seat (Scene&, const Frame&, Hex upholstery);
void chair (Scene&, const Frame&, Hex upholstery);
void seatRows (Scene&, const Shape& block, const Seating&);

/** Seat rows behind a parapet. */
void terrace (Scene&, const Shape& block, const Seating&, Hex parapet);

/** A raised floor with a nosing along its edge. */
void platform (Scene&, const Shape&, float level, const Material&, Hex nosing);

void operaBox (Scene&, const Frame&, Hex velvet, Hex gilt);
void musicStand (Scene&, const Frame&);
void organ (Scene&, const Frame&, float width);

void pew (Scene&, const Frame&, float length);
void pier (Scene&, const Frame&, float radius, Hex);
void altar (Scene&, const Frame&);
void candleStand (Scene&, Point);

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
