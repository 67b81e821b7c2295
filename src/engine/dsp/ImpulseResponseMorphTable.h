#pragma once

#include "engine/dsp/AudioRandom.h"
#include "engine/dsp/ConvolutionTransform.h"

#include <juce_core/juce_core.h>

namespace orv
{
/** Evenly spaced variants from one response to another. Constant, so that convolvers can share it, and no larger
    than two spectra however many variants there are, so that it stays in the cache.
*/
class ImpulseResponseMorphTable
{
public:
    /** Cuts or pads both responses to the length. At least two variants. */
    ImpulseResponseMorphTable (std::span<const float> responseA, std::span<const float> responseB, int lengthToUse,
                               int numVariantsToUse)
        : length (lengthToUse),
          numVariants (numVariantsToUse)
    {
        jassert (numVariants >= 2);

        const ConvolutionTransform transform (length);
        first = transform.makeSpectrum (responseA);
        step = transform.makeSpectrum (responseB);

        for (std::size_t i = 0; i < step.size(); ++i)
            step[i] = (step[i] - first[i]) / static_cast<float> (numVariants - 1);
    }

    int getLength() const { return length; }
    int getNumVariants() const { return numVariants; }
    SpectrumBlend getVariant (int index) const { return { first.data(), step.data(), static_cast<float> (index) }; }

private:
    int length, numVariants;
    ImpulseResponseSpectrum first, step;
};

/** One convolver's way through a table: from variant 0, a step at a time, towards ever new random targets. */
class VariantWalk
{
public:
    void restart() { current = target = 0; }

    /** Returns the variant reached. */
    int advance (int numVariants)
    {
        if (current == target)
            target = random.nextInt (numVariants);

        return current += (target > current) - (target < current);
    }

private:
    int current = 0, target = 0;
    juce::Random random = audioRandom::make();
};
} // namespace orv
