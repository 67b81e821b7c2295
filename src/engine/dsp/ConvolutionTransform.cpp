/*
 * Convolves a block with an impulse response of equal length by multiplying spectra, and carries
 * the second half of the result over in the caller's tail. makeSpectrum() works out four real
 * weights for each bin ahead of time, in double precision; convolve() then transforms, mirrors,
 * multiplies and transforms back. An even and an odd sample make up one complex number, and the
 * weights hold all that is needed to keep the two apart. The tail is the only state between
 * blocks.
 */
#include "engine/dsp/ConvolutionTransform.h"

#include "engine/dsp/WideDispatch.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <numbers>

namespace orv
{
namespace
{
// A spectrum is four rows of one float for each bin.
enum Row
{
    ownReal,
    ownImaginary,
    mirrorReal,
    mirrorImaginary,
    numRows
};

/** mirrored[k] = bins[-k], counting round the circle. */
void mirror (float* __restrict mirrored, const float* __restrict bins, std::ptrdiff_t numBins)
{
    constexpr auto bytesPerBin = 2 * sizeof (float);
    // Bin 0 is its own mirror image. Inside the loop it would be read from bin numBins, one past
    // the end.
    std::memcpy (mirrored, bins, bytesPerBin);

    for (std::ptrdiff_t bin = 1; bin < numBins; ++bin)
        std::memcpy (mirrored + 2 * bin, bins + 2 * (numBins - bin), bytesPerBin);
}

// Settled at compile time, so that the plain product never touches the direction, which may be
// null, and has no test inside its loop.
template <bool isBlend>
void multiply (float* __restrict bins, const float* __restrict mirrored, SpectrumBlend response, std::ptrdiff_t numBins)
{
    for (std::ptrdiff_t bin = 0; bin < numBins; ++bin)
    {
        const auto weight = [&] (Row row)
        {
            const auto index = row * numBins + bin;
            return isBlend ? response.base[index] + response.amount * response.direction[index] : response.base[index];
        };

        const float re = bins[2 * bin], im = bins[2 * bin + 1];
        const float mirrorRe = mirrored[2 * bin], mirrorIm = mirrored[2 * bin + 1];
        const float a = weight (ownReal), b = weight (ownImaginary);
        const float c = weight (mirrorReal), d = weight (mirrorImaginary);

        // This is (a + ib) times the bin plus (c + id) times the conjugate of its mirror image,
        // written out in real numbers.
        bins[2 * bin] = a * re - b * im + c * mirrorRe + d * mirrorIm;
        bins[2 * bin + 1] = a * im + b * re - c * mirrorIm + d * mirrorRe;
    }
}

void convolveBlock (const FftComplexTransform* fft, float* block, float* tail, SpectrumBlend response, int length)
{
    if (length <= 0)
        return;

    // On the stack, where every convolver that this thread runs finds them in the cache.
    alignas (vectorAlignment) float frame[2 * ConvolutionTransform::longestLength];
    alignas (vectorAlignment) float bins[2 * ConvolutionTransform::longestLength];

    std::copy_n (block, length, frame);
    // The zeros make room for the whole result: two runs of 16 samples convolve to 31, which fit
    // into a frame of 32 without wrapping round onto the start.
    std::fill_n (frame + length, length, 0.0f);
    fft->forward (frame, bins);

    // Once transformed, the frame is free again and serves as scratch space for the mirrored bins.
    mirror (frame, bins, length);

    if (response.amount == 0.0f)
        multiply<false> (bins, frame, response, length);
    else
        multiply<true> (bins, frame, response, length);

    fft->inverse (bins, frame);

    for (int i = 0; i < length; ++i)
    {
        block[i] = frame[i] + tail[i];
        tail[i] = frame[length + i];
    }
}
} // namespace

ConvolutionTransform::ConvolutionTransform (int lengthToUse) : fft (lengthToUse), length (lengthToUse)
{
    jassert (length >= shortestLength && length <= longestLength);
}

ImpulseResponseSpectrum ConvolutionTransform::makeSpectrum (std::span<const float> response) const
{
    using namespace std::complex_literals;
    const auto numBins = static_cast<std::size_t> (length);

    AlignedFloatVector frame (2 * numBins), bins (2 * numBins);
    std::copy_n (response.begin(), std::min (response.size(), numBins), frame.begin());
    fft.forward (frame.data(), bins.data());

    const auto getBin = [&] (std::size_t bin) { return std::complex<double> (bins[2 * bin], bins[2 * bin + 1]); };
    ImpulseResponseSpectrum spectrum (numRows * numBins);

    for (std::size_t bin = 0; bin < numBins; ++bin)
    {
        // The spectra of the even and of the odd samples of the response.
        const auto mirrored = std::conj (getBin ((numBins - bin) % numBins));
        const auto even = 0.5 * (getBin (bin) + mirrored);
        const auto odd = -0.5i * (getBin (bin) - mirrored);

        // Odd samples of signal and response meet in the even sample of the next pair.
        const auto onePairLater = std::polar (1.0, -2.0 * std::numbers::pi * static_cast<double> (bin) / length);
        // A response of 1 followed by zeros has even = 1 and odd = 0 in each bin, so the own
        // weight is 1, the mirror weight is 0 and the signal passes unchanged.
        const auto ownWeight = even + 0.5i * (1.0 - onePairLater) * odd;
        const auto mirrorWeight = 0.5i * (1.0 + onePairLater) * odd;

        // The inverse transform does not divide by its size, so the weights do.
        const auto store = [&] (Row row, double weight)
        { spectrum[row * numBins + bin] = static_cast<float> (weight / length); };

        store (ownReal, ownWeight.real());
        store (ownImaginary, ownWeight.imag());
        store (mirrorReal, mirrorWeight.real());
        store (mirrorImaginary, mirrorWeight.imag());
    }

    return spectrum;
}

void ConvolutionTransform::convolve (float* block, float* tail, SpectrumBlend response) const
{
    dispatchWide<convolveBlock> (&fft, block, tail, response, length);
}
} // namespace orv
