/*
 * Runs FFTW's single-precision transforms, real and complex. Plans are made in pairs of forward
 * and inverse, and a shared cache hands them out by kind and size as const objects. Making and
 * destroying them goes through one mutex; running them takes no lock. The real transform copies
 * through buffers of its own and scales its inverse, whereas the complex one works straight on the
 * caller's arrays and leaves the scaling to the caller.
 */
#include "engine/dsp/Fft.h"

#include "engine/dsp/SharedCache.h"

#include <fftw3.h>
#include <juce_core/juce_core.h>

#include <algorithm>

namespace orv
{
namespace
{
// FFTW runs a plan on any number of threads at once, but makes and destroys plans on only one.
std::mutex plannerMutex;
// Counts FftPlans objects rather than single plans, and is guarded by plannerMutex.
int numLivingPlans = 0;

// Drops the const because FFTW's signatures take no const input. Each complex value is two
// neighbouring floats, real part first.
fftwf_complex* asComplex (const float* values)
{
    return reinterpret_cast<fftwf_complex*> (const_cast<float*> (values));
}
} // namespace

class FftPlans
{
public:
    enum class Signal
    {
        real,
        complex
    };

    static std::shared_ptr<const FftPlans> get (Signal signal, int size)
    {
        static SharedCache<std::pair<Signal, int>, FftPlans> cache;
        return cache.get ({ signal, size }, [=] { return std::make_shared<FftPlans> (signal, size); });
    }

    FftPlans (Signal signal, int size)
    {
        jassert (size > 1 && juce::isPowerOfTwo (size));

        // The planner only looks at how these are aligned.
        const AlignedFloatVector spectrum (2 * static_cast<std::size_t> (size));
        AlignedFloatVector time (spectrum.size());
        auto* bins = asComplex (spectrum.data());

        const std::scoped_lock lock (plannerMutex);
        ++numLivingPlans;

        if (signal == Signal::real)
        {
            forward = fftwf_plan_dft_r2c_1d (size, time.data(), bins, FFTW_ESTIMATE);
            inverse = fftwf_plan_dft_c2r_1d (size, bins, time.data(), FFTW_ESTIMATE);
        }
        else
        {
            // Buffering plans would allocate each time they run.
            constexpr auto flags = FFTW_ESTIMATE | FFTW_NO_BUFFERING;
            forward = fftwf_plan_dft_1d (size, asComplex (time.data()), bins, FFTW_FORWARD, flags);
            inverse = fftwf_plan_dft_1d (size, bins, asComplex (time.data()), FFTW_BACKWARD, flags);
        }
    }

    ~FftPlans()
    {
        const std::scoped_lock lock (plannerMutex);
        fftwf_destroy_plan (forward);
        fftwf_destroy_plan (inverse);

        // The planner's own tables would stay behind when the host unloads us.
        if (--numLivingPlans == 0)
            fftwf_cleanup();
    }

    fftwf_plan forward, inverse;

    JUCE_DECLARE_NON_COPYABLE (FftPlans)
};

// A real signal of n samples has n / 2 + 1 bins of two floats, hence n + 2: 8 samples give 5 bins,
// or 10 floats.
FftRealTransform::FftRealTransform (int size)
    : plans (FftPlans::get (FftPlans::Signal::real, size)),
      time (static_cast<std::size_t> (size)),
      spectrum (time.size() + 2)
{
}

void FftRealTransform::forward (std::span<const float> signal, std::span<std::complex<float>> bins)
{
    jassert (signal.size() <= time.size() && 2 * bins.size() == spectrum.size());

    std::fill (std::ranges::copy (signal, time.begin()).out, time.end(), 0.0f);
    fftwf_execute_dft_r2c (plans->forward, time.data(), asComplex (spectrum.data()));
    std::ranges::copy (spectrum, reinterpret_cast<float*> (bins.data()));
}

void FftRealTransform::inverse (std::span<const std::complex<float>> bins, std::span<float> signal)
{
    jassert (signal.size() == time.size() && 2 * bins.size() == spectrum.size());

    // FFTW's complex-to-real transform may destroy its input, so it works on a copy and the
    // caller's bins survive.
    std::copy_n (reinterpret_cast<const float*> (bins.data()), spectrum.size(), spectrum.begin());
    fftwf_execute_dft_c2r (plans->inverse, asComplex (spectrum.data()), time.data());

    // FFTW leaves out the division: forward and inverse together multiply by the size.
    const float scale = 1.0f / static_cast<float> (time.size());
    std::ranges::transform (time, signal.begin(), [scale] (float sample) { return sample * scale; });
}

FftComplexTransform::FftComplexTransform (int numPoints) : plans (FftPlans::get (FftPlans::Signal::complex, numPoints))
{
}

void FftComplexTransform::forward (const float* input, float* output) const
{
    // The plan was made for separate input and output, aligned as AlignedFloatVector aligns them,
    // and the arrays given here must match both.
    fftwf_execute_dft (plans->forward, asComplex (input), asComplex (output));
}

void FftComplexTransform::inverse (const float* input, float* output) const
{
    fftwf_execute_dft (plans->inverse, asComplex (input), asComplex (output));
}
} // namespace orv
