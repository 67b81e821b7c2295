/*
 * Holds the demo's score as compile-time data: how ten timbres sound, and who plays what with them
 * from which place on the stage. The host seats one plug-in instance for an entry, synthesises its
 * notes with its timbre at its level, and renders the result. Entries are found by index, so
 * tracks must stand in the same order as these. The lines share no clock: they stay together only
 * because their beats add up.
 */
#pragma once

#include "Synthesis.h"

#include <array>

/** A small orchestra, and eight bars in D major for it. */
namespace orv::demo
{
struct Instrument
{
    const char* name;
    const char* colour;
    float x, y; ///< Metres from the conductor: to the right, and towards the back.
    Timbre timbre;
    // Balances the instruments. record() takes a further 14 dB off, so -5 here plays at -19 dB, a
    // gain of about 0.11.
    float levelDecibels;
    std::string_view notes;
};

// The longest lines last 25 beats of 60 / 88 s, about 17.05 s; the 3 s after them let the last
// notes ring out. What goes on beyond that is cut off without an error.
inline constexpr double pieceSeconds = 25 * secondsPerBeat + 3.0;

// clang-format off
inline constexpr Timbre
    violins   { .brightnessHertz = 3400, .attackSeconds = 0.09, .vibratoCents = 13, .numPlayers = 5 },
    lowBowed  { .brightnessHertz = 1700, .attackSeconds = 0.11, .vibratoCents = 10, .numPlayers = 4 },
    pizzicato { .brightnessHertz = 500, .decaySeconds = 0.6, .numPlayers = 2 },
    harp      { .brightnessHertz = 2400, .slope = 1.6, .attackSeconds = 0.002, .decaySeconds = 0.7 },
    flute     { .brightnessHertz = 3000, .slope = 2.2, .attackSeconds = 0.04, .vibratoCents = 11 },
    oboe      { .brightnessHertz = 1900, .slope = 0.2, .attackSeconds = 0.02, .vibratoCents = 7 },
    clarinet  { .brightnessHertz = 1800, .evenHarmonics = 0.12, .attackSeconds = 0.03 },
    horns     { .brightnessHertz = 620, .slope = 0.6, .attackSeconds = 0.07, .numPlayers = 2 },
    trumpet   { .brightnessHertz = 1700, .slope = 0.5, .attackSeconds = 0.03, .vibratoCents = 4 },
    timpani   { .brightnessHertz = 260, .slope = 0.7, .attackSeconds = 0.002, .decaySeconds = 0.5, .numPlayers = 3 };

// The host's featuredTrack is an index into this, and 7 means Violins I. Rests count towards a
// line's time: the flute has 6 beats of tune, 9 of rest and 10 more, which makes 25.
inline constexpr std::array ensemble {
    Instrument { "Flute", "ff00aeef", -1.7f, 6.4f, flute, -1,
                 "A5:1.5 G5:0.5 F#5 F#5:1.5 E5:0.5 D5 -:9 D6:2 B5 A5:2 C#6 D6:4" },
    Instrument { "Oboe", "ff0072bc", 0.0f, 6.4f, oboe, -8,
                 "-:6 B4 D5 G5 E5:1.5 D5:0.5 C#5 D5:2 -:4 A4:2 G4 F#4:4" },
    Instrument { "Clarinet", "ff00a99d", 1.7f, 6.4f, clarinet, -7,
                 "-:4 B4 F#4 G4:2 B4 A4:2 G4 F#4:3 G4 B4 D5 D5 C#5:2 D5:4" },
    Instrument { "Horns", "fff7941d", -6.0f, 4.8f, horns, -5,
                 "-:11 A3 A3:3 B3:3 A3:2 G3 F#3:4" },
    Instrument { "Trumpet", "ffffc231", 5.4f, 5.1f, trumpet, -12,
                 "-:17 D4 A4:1.5 A4:0.5 A4 A4:4" },
    Instrument { "Timpani", "ffed1c24", 0.0f, 8.7f, timpani, 0,
                 "-:18 A2:2 A2:0.5 A2:0.5 D2:4" },
    Instrument { "Harp", "ffec008c", -7.9f, 2.2f, harp, -3,
                 "D3:0.5 A3:0.5 D4:0.5 F#4:0.5 A4 B2:0.5 F#3:0.5 B3:0.5 D4:0.5 F#4 "
                 "G2:0.5 D3:0.5 G3:0.5 B3:0.5 D4 A2:0.5 E3:0.5 A3:0.5 C#4:0.5 E4 "
                 "F#3:0.5 A3:0.5 D4:0.5 F#4:0.5 A4 G3:0.5 B3:0.5 D4:0.5 G4:0.5 B4 "
                 "A3 E4 A4 D3:0.25 A3:0.25 D4:0.25 F#4:0.25 A4:0.25 D5:0.25 F#5:0.25 A5" },
    Instrument { "Violins I", "ff8dc63f", -4.4f, 1.3f, violins, -5,
                 "-:3 F#4:3 G4:3 E4:2 A4 D5:1.5 E5:0.5 F#5 B5:1.5 A5:0.5 G5 F#5 E5:2 D5:4" },
    Instrument { "Violins II", "ff39b54a", -1.9f, 3.3f, violins, -12,
                 "F#4:3 D4:6 C#4:3 A4:3 B4:3 A4:3 F#4:4" },
    Instrument { "Violas", "ff00a651", 1.9f, 3.3f, lowBowed, -11,
                 "A3:3 B3:6 A3:3 D4:7 C#4:2 D4:4" },
    Instrument { "Cellos", "fff26522", 4.4f, 1.3f, lowBowed, -8,
                 "D3:3 B2:3 G2:3 A2:3 F#2:3 G2:3 A2:3 D3:4" },
    Instrument { "Basses", "ff92278f", 7.9f, 2.2f, pizzicato, -2,
                 "D2:3 B1:3 G1:3 A1:2 G1 F#1:3 G1:3 A1:2 A1 D2:4" } };
// clang-format on
} // namespace orv::demo
