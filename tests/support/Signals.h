#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace orv::test
{
using Signal = std::vector<float>;

inline constexpr std::array commonSampleRates { 44100, 48000, 88200, 96000, 176400, 192000 };

/** White, between -1 and 1, and the same for the same seed. */
inline Signal makeNoise (int length, int seed = 1)
{
    juce::Random random (seed);
    Signal noise (static_cast<std::size_t> (length));
    std::ranges::generate (noise, [&] { return 2.0f * random.nextFloat() - 1.0f; });
    return noise;
}

inline Signal makeSine (int length, double hertz, double sampleRate, double amplitude = 1.0)
{
    Signal sine;

    for (int i = 0; i < length; ++i)
        sine.push_back (static_cast<float> (amplitude * std::sin (2.0 * std::numbers::pi * hertz * i / sampleRate)));

    return sine;
}

inline Signal makeImpulse (int length, int position = 0)
{
    Signal impulse (static_cast<std::size_t> (length));
    impulse.at (static_cast<std::size_t> (position)) = 1.0f;
    return impulse;
}

/** The signal, later by some samples and as long as before. */
inline Signal delayed (Signal signal, int delay)
{
    signal.insert (signal.begin(), static_cast<std::size_t> (delay), 0.0f);
    signal.resize (signal.size() - static_cast<std::size_t> (delay));
    return signal;
}

/** A buffer that refers to a stretch of two signals. Does not allocate. */
inline juce::AudioBuffer<float> referTo (Signal& left, Signal& right, int start, int numSamples)
{
    const std::array channels { left.data(), right.data() };
    return { channels.data(), 2, start, numSamples };
}

/** One channel of a buffer, whole. */
inline Signal copyChannel (const juce::AudioBuffer<float>& buffer, int channel)
{
    const auto* samples = buffer.getReadPointer (channel);
    return { samples, samples + buffer.getNumSamples() };
}

/** Calls process (start, numSamples) until the length is covered, with blocks of 1, of the largest size, and of
    anything between. Does not allocate.
*/
template <typename Function>
void forEachRaggedBlock (int length, int largestBlock, Function&& process)
{
    juce::Random random (length);

    for (int start = 0; start < length;)
    {
        const std::array sizes { 1, largestBlock, 1 + random.nextInt (largestBlock),
                                 1 + random.nextInt (largestBlock) };
        const int numSamples = std::min (sizes[static_cast<std::size_t> (random.nextInt (4))], length - start);
        process (start, numSamples);
        start += numSamples;
    }
}

/** Infinite when the lengths differ or a sample is not a number. */
inline float getLargestDifference (std::span<const float> a, std::span<const float> b)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    float largest = a.size() == b.size() ? 0.0f : infinity;

    for (std::size_t i = 0; i < std::min (a.size(), b.size()); ++i)
        largest = std::isnan (a[i] - b[i]) ? infinity : std::max (largest, std::abs (a[i] - b[i]));

    return largest;
}

/** The largest change from one sample to the next: a click stands out in it. */
inline float getLargestStep (std::span<const float> signal)
{
    return signal.empty() ? 0.0f : getLargestDifference (signal.first (signal.size() - 1), signal.subspan (1));
}
} // namespace orv::test
