#pragma once

// A room's icon is the outline of its whole floor in a colour of its own, with a motif inside.

#include "artwork/rooms/Site.h"

namespace orv::artwork::rooms
{
/** A shape in pixels from the middle of the icon, with y upwards. */
using Motif = Shape (*)();

Shape rowsBeforeAStage();
Shape ringsAroundAStage();
Shape orchestraFan();
Shape screenAndFan();
Shape faders();
Shape pianoLid();
Shape horseshoeOfBoxes();
Shape cross();
Shape lancetWindow();
Shape openAir();

juce::Image drawIcon (const Site&, juce::Colour, Motif);
} // namespace orv::artwork::rooms
