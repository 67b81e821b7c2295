/*
 * Times a fixed load of FFTW convolutions and scaled additions on constant data. BareConvolution
 * plans its transforms once, and each run() then repeats them on the same buffers, so that
 * planning and allocation stay outside the timed loop in floor().
 */
#include "engine/dsp/AlignedFloatVector.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <juce_audio_basics/juce_audio_basics.h>

namespace orv
{
namespace
{
/** A real FFT, a spectrum product and the way back, straight on FFTW. */
class BareConvolution
{
public:
    explicit BareConvolution (int sizeToUse) : size (static_cast<size_t> (sizeToUse))
    {
        // The plans keep the addresses of these buffers, so none of them may be reallocated
        // afterwards.
        auto* spectrum = reinterpret_cast<fftwf_complex*> (bins.data());
        forward = fftwf_plan_dft_r2c_1d (sizeToUse, input.data(), spectrum, FFTW_ESTIMATE);
        inverse = fftwf_plan_dft_c2r_1d (sizeToUse, spectrum, output.data(), FFTW_ESTIMATE);
    }

    ~BareConvolution()
    {
        fftwf_destroy_plan (forward);
        fftwf_destroy_plan (inverse);
    }

    void run()
    {
        fftwf_execute (forward);

        for (size_t i = 0; i < bins.size(); i += 2)
        {
            const auto real = bins[i], imaginary = bins[i + 1];
            bins[i] = real * response[i] - imaginary * response[i + 1];
            bins[i + 1] = real * response[i + 1] + imaginary * response[i];
        }

        // This may overwrite bins, which the forward transform fills afresh from input in the next
        // run.
        fftwf_execute (inverse);
    }

private:
    size_t size;
    AlignedFloatVector input = AlignedFloatVector (size, 0.5f), output = input;
    // A real transform of 256 values gives 129 complex bins, hence 258 floats.
    AlignedFloatVector bins = AlignedFloatVector (size + 2, 0.5f), response = bins;
    fftwf_plan forward, inverse;
};

/** What the default scene cannot do without in 256 frames: two air filters, two room responses and 48 taps. */
void floor (benchmark::State& state)
{
    constexpr int numFrames = 256, numAirBlocks = 4, numTaps = 48;
    BareConvolution air (256), room (1024);
    AlignedFloatVector source (numFrames, 0.5f), sum (numFrames);

    for (auto _ : state)
    {
        for (int i = 0; i < numAirBlocks; ++i)
            air.run();

        room.run();

        // The signs alternate, so each pair of taps cancels out and sum does not grow over the
        // iterations.
        for (int i = 0; i < numTaps; ++i)
            juce::FloatVectorOperations::addWithMultiply (sum.data(), source.data(), i % 2 ? 0.5f : -0.5f, numFrames);

        benchmark::ClobberMemory();
    }
}

BENCHMARK (floor);
} // namespace
} // namespace orv
