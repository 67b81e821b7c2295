#pragma once

/*  Designs the short responses through which every reflection is heard.

    A wall should smear a reflection in time without colouring it. Shaped noise cannot do that in ten milliseconds: its
    spectrum is full of notches, and all reflections of a room would share them. So a response is a chain of all-pass
    sections at irregular frequencies, which is flat by construction and sounds out as one strong sample and a dense
    tail. Two shelves then give it the tone of the room.

    The engine wanders between the two responses of a pair. Both have the same sections, detuned against each other by
    less than their width: the tails differ, but the phases never drift far enough apart for a blend to cancel.
*/

#include <array>
#include <cstdint>

namespace orv::responses
{
inline constexpr double sampleRate = 48000.0;
inline constexpr int responseLength = 512;

using Response = std::array<double, responseLength>;
using ResponsePair = std::array<Response, 2>;

/** How a reflection is spread in time. More sections move energy from the first sample into the tail. */
struct Scattering
{
    int numSections;
    double decayMs; ///< The time in which a section falls by 60 dB.
};

/** The ends of the spectrum, relative to its middle. */
struct Tone
{
    double bassDb = 0.0;
    double trebleDb = 0.0;
};

struct Recipe
{
    Scattering scattering;
    Tone tone;
    std::int64_t seed;
};

/** Two responses of unit energy that are silent until the onset. The same recipe always gives the same pair. */
ResponsePair designPair (const Recipe&, double onsetMs);
} // namespace orv::responses
