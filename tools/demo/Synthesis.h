#pragma once

#include <span>
#include <string_view>

namespace orv::demo
{
inline constexpr double sampleRate = 48000.0;
inline constexpr double secondsPerBeat = 60.0 / 88.0;

/** An instrument's sound as a sum of harmonics, without a trace of a room. */
struct Timbre
{
    double brightnessHertz; ///< The harmonics fall away steeply above this.
    double slope = 1.0;     ///< Below it, harmonic n has the amplitude n ^ -slope.
    double evenHarmonics = 1.0;
    double attackSeconds = 0.004;
    double decaySeconds = 0.0; ///< Of a plucked or struck note, which rings on. 0 holds a note for its length.
    double vibratoCents = 0.0;
    int numPlayers = 1;
};

/** Adds a line of notes to the output. "F#4:1.5" is a pitch and its beats, one if left out; "-" is a rest. */
void synthesise (std::string_view notes, const Timbre&, float gain, std::span<float> output);
} // namespace orv::demo
