#pragma once

#include "engine/dsp/ImpulseResponseMorphTable.h"
#include "engine/dsp/OverlapAdd.h"

namespace orv
{
/** Convolves one channel with a response that wanders slowly between the two of a pair. */
class ReflectionConvolver
{
public:
    /** The granularity is the host's block size. Resets. */
    void prepare (std::shared_ptr<const ImpulseResponseMorphTable> responses, int granularity)
    {
        table = std::move (responses);
        overlapAdd.prepare (table->getLength(), granularity);
        walk.restart();
        reset();
    }

    void reset() { overlapAdd.reset(); }

    /** The length of the responses. */
    int getLatencySamples() const { return overlapAdd.getTransform().getLength(); }

    /** Replaces the output, which may be the input. */
    void process (const float* input, float* output, int numSamples)
    {
        overlapAdd.process (input, output, numSamples,
                            [this] { return table->getVariant (walk.advance (table->getNumVariants())); });
    }

    /** While it has heard nothing but silence for longer than its response: the walk goes on as in process(). */
    void skipSilence (int numSamples)
    {
        overlapAdd.skipSilence (numSamples, [this] { walk.advance (table->getNumVariants()); });
    }

private:
    OverlapAdd overlapAdd;
    std::shared_ptr<const ImpulseResponseMorphTable> table;
    VariantWalk walk;
};
} // namespace orv
