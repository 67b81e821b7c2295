#pragma once

#include "engine/dsp/Fft.h"

namespace orv
{
/** An impulse response as ConvolutionTransform multiplies by it. Linear: a blend of spectra is that of the responses.
 */
using ImpulseResponseSpectrum = AlignedFloatVector;

/** The spectrum `base + amount * direction`, which is worked out during the product and never stored. */
struct SpectrumBlend
{
    const float* base;
    const float* direction = nullptr; ///< Not read while the amount is 0.
    float amount = 0.0f;
};

/** Convolves one block with a response of the same length. Once made, it may be used by several threads at once.

    Pairs of real samples are read as complex ones. With FFTW a complex transform of half the size is two to three
    times as fast as the real one, and the step that would tell even from odd samples is folded into the spectrum of
    the response: each bin has one weight for the signal's bin and one for the conjugate of its mirror image.
*/
class ConvolutionTransform
{
public:
    static constexpr int shortestLength = 16, longestLength = 2048;

    ConvolutionTransform() = default;

    /** The length is a power of two. */
    explicit ConvolutionTransform (int length);

    int getLength() const { return length; }

    /** Cuts or pads the response to the length. Allocates. */
    ImpulseResponseSpectrum makeSpectrum (std::span<const float> response) const;

    /** Overlap-add: the block becomes the first half of its convolution plus the tail, the tail the second half. */
    void convolve (float* block, float* tail, SpectrumBlend response) const;

private:
    FftComplexTransform fft;
    int length = 0;
};
} // namespace orv
