#pragma once

// What floors and furnishings are made of. Colours are 0xrrggbb, as they look in full stage light; sizes are metres.

#include "artwork/rooms/Scene.h"

namespace orv::artwork::rooms
{
using Hex = juce::uint32;

Material plain (Hex);
Material glowing (Hex);
Material carpet (Hex);
Material stone (Hex);

/** A rug around the origin, with a border and a woven lattice. */
Material rug (Hex field, Hex pattern, float width, float depth);

/** Cloth that hangs in folds across x. */
Material drapery (Hex);

/** Planks along x. */
Material boards (Hex, float width = 0.22f);
Material herringbone (Hex);
Material chevron (Hex);
Material basketParquet (Hex);

/** Courses of slabs of uneven length. */
Material flagstones (Hex, float courseWidth);
Material chequer (Hex light, Hex dark, float size);

/** A round pavement about the origin: rings of slabs around a star. */
Material rosette (Hex light, Hex dark);

Material turned (Material, float degrees);

/** Bulges up towards the centre, or with a negative rise is hollowed. */
Material domed (Material, Point centre, float radius, float rise);
} // namespace orv::artwork::rooms
