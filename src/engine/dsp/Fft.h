#pragma once

#include "engine/dsp/AlignedFloatVector.h"

#include <complex>
#include <memory>
#include <span>

namespace orv
{
/** The forward and inverse plan of one size, shared by the whole process. */
class FftPlans;

/** The FFT of a real signal, for design and analysis. Only the constructor allocates. */
class FftRealTransform
{
public:
    /** The size is a power of two. */
    explicit FftRealTransform (int size);

    /** Pads the signal with silence, and writes the size / 2 + 1 bins from 0 Hz to half the sample rate. */
    void forward (std::span<const float> signal, std::span<std::complex<float>> bins);

    /** Undoes forward(), the division by the size included. */
    void inverse (std::span<const std::complex<float>> bins, std::span<float> signal);

private:
    std::shared_ptr<const FftPlans> plans;
    AlignedFloatVector time, spectrum;
};

/** The bare complex FFT, for the audio thread: neither direction scales, copies or changes its input.
    Both arrays are aligned to vectorAlignment, do not overlap, and hold real and imaginary parts in turn.
*/
class FftComplexTransform
{
public:
    FftComplexTransform() = default;
    explicit FftComplexTransform (int numPoints);

    void forward (const float* input, float* output) const;
    void inverse (const float* input, float* output) const;

private:
    std::shared_ptr<const FftPlans> plans;
};
} // namespace orv
