/*
 * Bulk loops over float samples: scaling, exact comparison, level measurement, windowing and
 * correlation by FFT. The two scaling loops and the peak search go through dispatchWide(), which
 * picks the AVX2 and FMA copy at run time where there is one; the others run as plain loops.
 */
#include "engine/dsp/VectorOperations.h"

#include "engine/dsp/Fft.h"
#include "engine/dsp/WideDispatch.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace orv::vectors
{
namespace
{
void addScaledLoop (float* destination, const float* source, float gain, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        destination[i] += source[i] * gain;
}

void copyScaledLoop (float* destination, const float* source, float gain, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        destination[i] = source[i] * gain;
}

// Magnitudes sort like their bit patterns, and a compiler may reorder a search among integers.
float peakLoop (std::span<const float> samples)
{
    constexpr auto infinity = std::bit_cast<std::int32_t> (std::numeric_limits<float>::infinity());
    std::int32_t peak = 0;

    for (const float sample : samples)
    {
        const auto magnitude = std::bit_cast<std::int32_t> (std::abs (sample));
        // The difference is negative up to and including infinity, and the shift spreads its sign
        // into a mask of ones. Infinity itself gives -1 and is kept; the next pattern up, the
        // first NaN, gives 0 and is masked out.
        const auto isNumberMask = (magnitude - infinity - 1) >> 31;
        peak = std::max (peak, magnitude & isNumberMask);
    }

    return std::bit_cast<float> (peak);
}
} // namespace

void addScaled (float* destination, const float* source, float gain, int numSamples)
{
    // The wide copy may fuse the multiplication and addition into one rounding, so the last bit
    // can differ between processors.
    dispatchWide<addScaledLoop> (destination, source, gain, numSamples);
}

void copyScaled (float* destination, const float* source, float gain, int numSamples)
{
    dispatchWide<copyScaledLoop> (destination, source, gain, numSamples);
}

bool isExactlySilent (std::span<const float> samples)
{
    std::uint32_t bits = 0;

    for (const float sample : samples)
        bits |= std::bit_cast<std::uint32_t> (sample);

    // Dropping the sign bit lets -0, which is 0x80000000, count as silence. The smallest denormal
    // still sets a bit and does not.
    return (bits & 0x7fffffffu) == 0;
}

bool areBitIdentical (std::span<const float> a, std::span<const float> b)
{
    jassert (a.size() == b.size());
    std::uint32_t differences = 0;

    // Runs by the length of a, so b must hold at least as many samples.
    for (std::size_t i = 0; i < a.size(); ++i)
        differences |= std::bit_cast<std::uint32_t> (a[i]) ^ std::bit_cast<std::uint32_t> (b[i]);

    return differences == 0;
}

float getPeak (std::span<const float> samples)
{
    return dispatchWide<peakLoop> (samples);
}

double getMeanSquare (std::span<const float> samples)
{
    double sum = 0.0;

    for (const double sample : samples)
        sum += sample * sample;

    return samples.empty() ? 0.0 : sum / static_cast<double> (samples.size());
}

int findFirstMaximum (std::span<const float> samples)
{
    return static_cast<int> (std::ranges::max_element (samples) - samples.begin());
}

void applyHammingWindow (std::span<float> samples)
{
    // A single sample would make the divisor below 0.
    if (samples.size() < 2)
        return;

    // Dividing by one less than the size puts the last sample at a full turn. With 5 samples the
    // factors run from 0.08 through 1 at index 2 back to 0.08.
    const double radiansPerSample = 2.0 * std::numbers::pi / static_cast<double> (samples.size() - 1);

    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float> (0.54 - 0.46 * std::cos (radiansPerSample * static_cast<double> (i)));
}

std::vector<float> crossCorrelate (std::span<const float> a, std::span<const float> b, int lowestLag, int numLags)
{
    // Enough silence behind the signals that none of the lags wraps around into them.
    const auto furthestLag = static_cast<std::size_t> (std::max (std::abs (lowestLag), std::abs (lowestLag + numLags)));
    // A power of two, which the index mask below relies on. Two signals of 1000 samples with 201
    // lags from -100 need 1000 + 101 + 2 = 1103, rounded up to 2048.
    const auto size = std::bit_ceil (std::max (a.size(), b.size()) + furthestLag + 2);

    FftRealTransform transform (static_cast<int> (size));
    std::vector<std::complex<float>> spectrumOfA (size / 2 + 1), product (size / 2 + 1);
    transform.forward (a, spectrumOfA);
    transform.forward (b, product);

    for (std::size_t bin = 0; bin < product.size(); ++bin)
        product[bin] *= std::conj (spectrumOfA[bin]);

    std::vector<float> circular (size), result;
    transform.inverse (product, circular);

    // Negative lags lie at the end of the circular result: with a size of 2048, lag -3 is read
    // from index 2045.
    for (int lag = lowestLag; lag < lowestLag + numLags; ++lag)
        result.push_back (circular[static_cast<std::size_t> (lag) & (size - 1)]);

    return result;
}
} // namespace orv::vectors
