#include "ResponseDesign.h"

#include "engine/dsp/Decibels.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace orv::responses
{
namespace
{
using std::numbers::pi;

// Long waves do not see the relief of a wall: below the lowest section a reflection stays whole and keeps its sign.
constexpr double lowestSectionHz = 400.0;
constexpr double highestSectionHz = 22000.0;
constexpr double crowdingTowardsBass = 1.3;

// In half-widths of a section, each way. Half way between the two responses this costs about 3 dB at its centre.
constexpr double detuning = 0.44;
// Further down a section is as wide as a band of hearing, and its dip would be heard as a change of tone.
constexpr double fullDetuningHz = 2000.0;

constexpr double bassCornerHz = 300.0;
constexpr double trebleCornerHz = 5000.0;

constexpr int fadeLength = 64;
constexpr int numCandidates = 1000;

/** An all-pass section; all in radians per sample. */
struct Section
{
    double frequency, halfWidth, detuning;
};

double toRadians (double hertz)
{
    return 2.0 * pi * hertz / sampleRate;
}

double energyOf (std::span<const double> samples)
{
    return std::inner_product (samples.begin(), samples.end(), samples.begin(), 0.0);
}

/** Each section strays up to a place from an even spacing, which would be heard as an echo. */
std::vector<Section> drawSections (const Scattering& scattering, juce::Random& random)
{
    const auto between = [&random] (double low, double high) { return std::lerp (low, high, random.nextDouble()); };

    std::vector<double> places;
    for (int i = 0; i < scattering.numSections; ++i)
    {
        const auto place = std::abs (i + between (-0.4, 1.4)) / scattering.numSections;
        places.push_back (std::min (place, 2.0 - place));
    }
    std::ranges::sort (places);

    const auto halfWidth = std::log (1000.0) / (0.001 * scattering.decayMs * sampleRate);

    std::vector<Section> sections;
    auto direction = 1.0;
    for (const auto place : places)
    {
        const auto hertz = std::lerp (lowestSectionHz, highestSectionHz, std::pow (place, crowdingTowardsBass));
        const auto width = halfWidth * between (1.0, 1.5);
        const auto shift = width * detuning * std::min (1.0, hertz / fullDetuningHz);
        sections.push_back ({ toRadians (hertz), width, direction * shift });

        // Neighbours move opposite ways, so that their phase shifts do not add up.
        direction = -direction;
    }
    return sections;
}

void applyAllPass (Response& response, double frequency, double halfWidth)
{
    const auto radius = std::exp (-halfWidth);
    const auto a1 = -2.0 * radius * std::cos (frequency);
    const auto a2 = radius * radius;

    auto state1 = 0.0, state2 = 0.0;
    for (auto& sample : response)
    {
        const auto output = a2 * sample + state1;
        state1 = a1 * (sample - output) + state2;
        state2 = sample - a2 * output;
        sample = output;
    }
}

/** A first-order shelf, with one gain below its corner and another above. */
void applyShelf (Response& response, double cornerHz, double belowDb, double aboveDb)
{
    const auto warped = std::tan (0.5 * toRadians (cornerHz));
    const double below = decibelsToGain (belowDb), above = decibelsToGain (aboveDb);

    auto state = 0.0;
    for (auto& sample : response)
    {
        const auto step = (sample - state) * warped / (1.0 + warped);
        const auto low = state + step;
        state = low + step;
        sample = below * low + above * (sample - low);
    }
}

/** side is -1 for the first response of a pair and 1 for the second. */
Response soundOut (const std::vector<Section>& sections, double side, const Tone& tone, size_t onset)
{
    Response response {};
    response[onset] = 1.0;

    for (const auto& section : sections)
        applyAllPass (response, section.frequency + side * section.detuning, section.halfWidth);

    applyShelf (response, bassCornerHz, tone.bassDb, 0.0);
    applyShelf (response, trebleCornerHz, 0.0, tone.trebleDb);
    return response;
}

/** Lower is better: a tail in which no sample sticks out, and of which the final fade takes next to nothing. */
double roughnessOf (const Response& response, size_t onset)
{
    constexpr double weightOfFadedEnergy = 200.0;

    const auto tail = std::span (response).subspan (onset + 1);
    const auto strongest = std::ranges::max (tail, {}, [] (double sample) { return std::abs (sample); });
    return (strongest * strongest + weightOfFadedEnergy * energyOf (tail.last (fadeLength))) / energyOf (response);
}

void fadeAndNormalise (Response& response)
{
    for (size_t i = 0; i < fadeLength; ++i)
        response[responseLength - 1 - i] *= 0.5 - 0.5 * std::cos (pi * static_cast<double> (i) / fadeLength);

    const auto gain = 1.0 / std::sqrt (energyOf (response));
    for (auto& sample : response)
        sample *= gain;
}
} // namespace

ResponsePair designPair (const Recipe& recipe, double onsetMs)
{
    const auto onset = static_cast<size_t> (std::lround (0.001 * onsetMs * sampleRate));
    juce::Random random (recipe.seed);

    std::vector<ResponsePair> candidates;
    for (int i = 0; i < numCandidates; ++i)
    {
        const auto sections = drawSections (recipe.scattering, random);
        candidates.push_back (
            { soundOut (sections, -1.0, recipe.tone, onset), soundOut (sections, 1.0, recipe.tone, onset) });
    }

    const auto roughnessOfPair = [onset] (const ResponsePair& pair)
    { return std::max (roughnessOf (pair[0], onset), roughnessOf (pair[1], onset)); };

    auto smoothest = std::ranges::min (candidates, {}, roughnessOfPair);
    std::ranges::for_each (smoothest, fadeAndNormalise);
    return smoothest;
}
} // namespace orv::responses
