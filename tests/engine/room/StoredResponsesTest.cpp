// Measures the responses in resources/, as they are compiled into the plug-in.

#include "core/Resources.h"
#include "engine/room/RoomRegistry.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <complex>
#include <numbers>
#include <numeric>

namespace orv::test
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int length = 512;

using Response = std::array<float, length>;
using Pair = std::array<Response, 2>;

Response load (const juce::String& resource)
{
    const auto bytes = findResource (resource);
    // The stream reads the resource in place, without copying it, and is owned by the reader, or
    // deleted by createReaderFor if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (bytes.data(), bytes.size(), false), true));

    Response response {};
    auto* channel = response.data();
    // The order matters: the reader is tested for null first, and read comes last, once the length
    // is known to match the array. After a failure the response stays silent and the test carries
    // on.
    EXPECT_TRUE (reader != nullptr && reader->usesFloatingPointData && reader->bitsPerSample == 32
                 && reader->numChannels == 1 && reader->sampleRate == sampleRate && reader->lengthInSamples == length
                 && reader->read (&channel, 1, 0, length))
        << resource;
    return response;
}

Pair loadPair (const juce::String& name)
{
    return { load (name + "_IR1_wav"), load (name + "_IR2_wav") };
}

struct StoredRoom
{
    juce::String name;
    double offsetMs;
    Pair pair;
};

std::vector<StoredRoom> loadRooms()
{
    std::vector<StoredRoom> rooms;
    for (const auto* room : RoomRegistry::getAllRooms())
        if (const auto names = room->createReflectionIR())
            rooms.push_back ({ room->getName(),
                               room->getResponseOffsetMs(),
                               { load (names->firstResource), load (names->secondResource) } });

    // Ten rooms less the Free Field, which has no responses.
    EXPECT_EQ (rooms.size(), 9u);
    return rooms;
}

/** Where the wandering is furthest from both responses: the energy of a blend is least here, in every band. */
Response halfWay (const Pair& pair)
{
    Response blend;
    std::ranges::transform (pair[0], pair[1], blend.begin(), [] (float a, float b) { return 0.5f * (a + b); });
    return blend;
}

double product (std::span<const float> a, std::span<const float> b)
{
    // The initial 0.0 makes the sum a double. The second span must be at least as long as the
    // first.
    return std::inner_product (a.begin(), a.end(), b.begin(), 0.0);
}

double energyDb (std::span<const float> samples)
{
    return 10.0 * std::log10 (product (samples, samples));
}

size_t strongestSample (const Response& response)
{
    const auto strongest = std::ranges::max_element (response, {}, [] (float x) { return std::abs (x); });
    return static_cast<size_t> (strongest - response.begin());
}

double levelDb (const Response& response, double hertz)
{
    // Evaluates the Fourier sum at one frequency by Horner's scheme, without tables or a block
    // size. The result differs from the usual sum by a phase factor of magnitude 1, which
    // std::norm removes. As std::norm is already a squared magnitude, the factor is 10 and not 20;
    // a lone sample of 1 gives 0 dB.
    const auto delay = std::polar (1.0, 2.0 * std::numbers::pi * hertz / sampleRate);
    std::complex<double> sum;
    for (const double sample : response)
        sum = sum * delay + sample;
    return 10.0 * std::log10 (std::norm (sum));
}

/** Levels from 20 Hz to 20 kHz, close enough together to find any notch that 512 samples can hold. */
std::vector<double> spectrumDb (const Response& response)
{
    std::vector<double> levels;
    for (auto hertz = 20.0; hertz <= 20000.0; hertz += 20.0)
        levels.push_back (levelDb (response, hertz));
    return levels;
}

/** How far the spectrum strays from the line between its levels a third of an octave below and above. */
double rippleDb (const Response& response)
{
    // A steady tilt in decibels per octave gives no ripple, because the two outer frequencies lie
    // equally far away on a logarithmic scale. The sweep ends at 19 kHz so that the upper one,
    // 23940 Hz, stays below half the sample rate.
    auto ripple = 0.0;
    for (auto hertz = 20.0; hertz <= 19000.0; hertz *= 1.005)
    {
        const auto line = 0.5 * (levelDb (response, hertz / 1.26) + levelDb (response, hertz * 1.26));
        ripple = std::max (ripple, std::abs (levelDb (response, hertz) - line));
    }
    return ripple;
}

// Two responses of energy 1 and correlation r blend to an energy of (1 + r) / 2. Staying above -1
// dB therefore needs an r of more than about 0.59 over the whole response, while the tails alone
// must stay below 0.9 to differ enough. The caller picks tailStart so that a shared peak does not
// hide that difference.
void expectSteadyWandering (const Pair& pair, size_t tailStart)
{
    const auto first = std::span (pair[0]).subspan (tailStart), second = std::span (pair[1]).subspan (tailStart);
    EXPECT_LT (product (first, second) / std::sqrt (product (first, first) * product (second, second)), 0.9);

    const auto blend = halfWay (pair);
    EXPECT_GT (energyDb (blend), -1.0);

    for (auto hertz = 20.0; hertz <= 20000.0; hertz += 20.0)
        ASSERT_GT (levelDb (blend, hertz) - levelDb (pair[0], hertz), hertz < 1000.0 ? -2.0 : -4.5) << hertz << " Hz";
}
} // namespace

TEST (StoredResponses, ARoomPeaksAtItsOffsetAndDiesAwayInADiffuseTail)
{
    for (const auto& room : loadRooms())
        for (const auto& response : room.pair)
        {
            SCOPED_TRACE (room.name);
            EXPECT_NEAR (energyDb (response), 0.0, 0.001);

            const auto peak = strongestSample (response);
            // The peak must be the sample nearest to the offset: 1.67 ms are 80.16 samples, so
            // sample 80 passes and 81 does not.
            ASSERT_NEAR (static_cast<double> (peak), 0.001 * room.offsetMs * sampleRate, 0.5);
            EXPECT_GT (response[peak], 0.0f);

            const auto tail = std::span (response).subspan (peak + 1);
            // With a total energy of 1, this asks for at least about half of it after the peak.
            EXPECT_GT (energyDb (tail), -3.0);
            EXPECT_TRUE (std::ranges::all_of (tail, [&] (float x) { return std::abs (x) < 0.6f * response[peak]; }));
            // The last 32 samples must be almost silent, so that the response does not end in an
            // audible step.
            EXPECT_LT (energyDb (tail.last (32)), -55.0);
        }
}

TEST (StoredResponses, ARoomFollowsAGentleCurveOverTheWholeRangeOfHearing)
{
    for (const auto& room : loadRooms())
        for (const auto& response : room.pair)
        {
            SCOPED_TRACE (room.name);
            const auto [lowest, highest] = std::ranges::minmax (spectrumDb (response));
            EXPECT_GT (lowest, -3.0);
            EXPECT_LT (highest, 3.0);
            EXPECT_LT (rippleDb (response), 0.5);
        }
}

TEST (StoredResponses, StoneIsBrightWoodIsWarmAndTheStudioIsTight)
{
    const auto tiltDb = [] (const char* name)
    {
        const auto response = loadPair (name)[0];
        return levelDb (response, 12000.0) - levelDb (response, 200.0);
    };

    for (const auto* stone : { "Cathedral", "Church" })
        EXPECT_GT (tiltDb (stone), 0.0) << stone;

    for (const auto* wood : { "Chamber", "ConcertHallA", "ConcertHallB", "Opera" })
        EXPECT_LT (tiltDb (wood), -2.0) << wood;

    const auto lateDb = [] (const char* name)
    {
        const auto response = loadPair (name)[0];
        // Counts from 144 samples, or 3 ms, after the peak.
        return energyDb (std::span (response).subspan (strongestSample (response) + 144));
    };

    EXPECT_LT (lateDb ("Studio"), lateDb ("ConcertHallA") - 6.0);
}

TEST (StoredResponses, ARoomsTailsDifferYetNoBlendOfThemPumps)
{
    for (const auto& room : loadRooms())
    {
        SCOPED_TRACE (room.name);
        // Starts just after the first response's peak, which would otherwise dominate the
        // correlation.
        expectSteadyWandering (room.pair, strongestSample (room.pair[0]) + 1);
    }
}

TEST (StoredResponses, TheDiffusorSpreadsAClickWithoutColouringIt)
{
    const auto pair = loadPair ("Diffusor");
    // There is no peak to step over here, so the two responses must differ over their full length.
    expectSteadyWandering (pair, 0);

    for (const auto& response : pair)
    {
        EXPECT_NEAR (energyDb (response), 0.0, 0.001);
        // No sample may hold more than 5 percent of the energy, which keeps the strongest below
        // about 0.224.
        EXPECT_LT (std::pow (response[strongestSample (response)], 2.0), 0.05);
        EXPECT_LT (energyDb (std::span (response).last (32)), -55.0);

        const auto [lowest, highest] = std::ranges::minmax (spectrumDb (response));
        // Far stricter than for the rooms, whose levels may range from -3 to 3 dB.
        EXPECT_LT (highest - lowest, 0.5);
    }
}
} // namespace orv::test
