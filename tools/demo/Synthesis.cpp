/*
 * Turns a line of note names into sound by adding up sine waves. synthesise() walks the line,
 * counts the beats and calls addNote() for each player of a note, which takes its overtones from
 * getHarmonics() and its loudness over time from getEnvelope(). Sound is added to the output, so
 * notes may overlap, and the caller must clear it first. The random numbers start from a hash of
 * the line, so a repeated run gives the same sound.
 */
#include "Synthesis.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <numbers>

namespace orv::demo
{
namespace
{
constexpr double turn = 2.0 * std::numbers::pi;
constexpr double releaseSeconds = 0.09, highestHarmonicHertz = 12000.0, sectionSpreadCents = 14.0;
constexpr int mostHarmonics = 32;

// A letter's place in the string is its semitone above C, with blanks for the black keys. F#4
// gives 5 + 1 = 6, then 12 * (4 + 1) + 6 = 66, which is about 370 Hz.
double getHertz (const juce::String& pitch)
{
    const auto semitone = juce::String ("C D EF G A B").indexOfChar (pitch[0]) + (pitch.containsChar ('#') ? 1 : 0);
    return juce::MidiMessage::getMidiNoteInHertz (12 * (pitch.getTrailingIntValue() + 1) + semitone);
}

struct Harmonic
{
    double amplitude;
    double decayPerSample;
};

// Element n - 1 is harmonic n, without gaps, as the recurrence in addNote() needs. D6, at about
// 1175 Hz, gets 10 of them below the limit of 12 kHz. In a plucked note the higher ones die
// sooner: the fourth twice as fast as the first.
std::vector<Harmonic> getHarmonics (double hertz, const Timbre& timbre)
{
    std::vector<Harmonic> harmonics;

    for (int n = 1; n <= mostHarmonics && n * hertz < highestHarmonicHertz; ++n)
    {
        const auto lowPass = 1.0 / (1.0 + std::pow (n * hertz / timbre.brightnessHertz, 3.0));
        const auto decayPerSecond = timbre.decaySeconds > 0.0 ? std::sqrt (n) / timbre.decaySeconds : 0.0;

        harmonics.push_back ({ std::pow (n, -timbre.slope) * lowPass * (n % 2 == 0 ? timbre.evenHarmonics : 1.0),
                               std::exp (-decayPerSecond / sampleRate) });
    }

    return harmonics;
}

double getEnvelope (double time, double noteSeconds, const Timbre& timbre)
{
    const auto attack = 1.0 - std::exp (-time / timbre.attackSeconds);
    const auto release = std::exp (-std::max (0.0, time - noteSeconds) / releaseSeconds);
    const auto swell = 0.8 + 0.2 * std::sin (std::numbers::pi * std::min (time / noteSeconds, 1.0));
    // A plucked note gets no release at its written end, as its harmonics decay by themselves.
    return timbre.decaySeconds > 0.0 ? attack : attack * release * swell;
}

/** One player's note. No two players agree on its pitch or its vibrato. */
void addNote (double hertz, double seconds, const Timbre& timbre, double gain, juce::Random& random,
              std::span<float> output)
{
    constexpr double timeConstantsToSilence = 8.0, vibratoOnsetSeconds = 0.4;

    const auto detuneCents = timbre.numPlayers > 1 ? sectionSpreadCents * (random.nextDouble() - 0.5) : 0.0;
    const auto vibratoHertz = 4.8 + 1.2 * random.nextDouble();
    // After 8 time constants a tone is down by about 69 dB, so it can stop there without a click.
    const auto ringSeconds = timeConstantsToSilence * std::max (timbre.decaySeconds, releaseSeconds);
    const auto length = std::min (output.size(), static_cast<size_t> ((seconds + ringSeconds) * sampleRate));

    auto harmonics = getHarmonics (hertz, timbre);
    auto phase = turn * random.nextDouble();

    for (size_t i = 0; i < length; ++i)
    {
        const auto time = static_cast<double> (i) / sampleRate;
        const auto vibrato = std::min (time / vibratoOnsetSeconds, 1.0) * std::sin (turn * vibratoHertz * time);
        // Added up sample by sample, so a changing pitch bends the wave without a jump in it.
        phase += turn * hertz / sampleRate * std::exp2 ((detuneCents + timbre.vibratoCents * vibrato) / 1200.0);

        // sin ((n + 1) x) = 2 cos (x) sin (n x) - sin ((n - 1) x)
        const auto twiceCosine = 2.0 * std::cos (phase);
        auto sine = std::sin (phase), previousSine = 0.0, sum = 0.0;

        for (auto& harmonic : harmonics)
        {
            sum += harmonic.amplitude * sine;
            harmonic.amplitude *= harmonic.decayPerSample;
            previousSine = std::exchange (sine, twiceCosine * sine - previousSine);
        }

        output[i] += static_cast<float> (gain * getEnvelope (time, seconds, timbre) * sum);
    }
}
} // namespace

void synthesise (std::string_view notes, const Timbre& timbre, float gain, std::span<float> output)
{
    const juce::String line (notes.data(), notes.size());
    juce::Random random (line.hashCode());
    auto beat = 0.0;

    for (const auto& note : juce::StringArray::fromTokens (line, false))
    {
        const auto pitch = note.upToFirstOccurrenceOf (":", false, false);
        const auto beats = note == pitch ? 1.0 : note.substring (pitch.length() + 1).getDoubleValue();
        // Clamped, so that a note past the end gets an empty span.
        const auto start = std::min (output.size(), static_cast<size_t> (beat * secondsPerBeat * sampleRate));

        // Independent players add up in power, hence the square root: four play at half the gain
        // each, and together are about as loud as one.
        if (pitch != "-")
            for (int player = 0; player < timbre.numPlayers; ++player)
                addNote (getHertz (pitch), beats * secondsPerBeat, timbre, gain / std::sqrt (timbre.numPlayers), random,
                         output.subspan (start));

        beat += beats;
    }
}
} // namespace orv::demo
