#pragma once

#include "engine/dsp/AudioRandom.h"
#include "engine/dsp/ConvolutionTransform.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace orv
{
/** Runs a convolution in blocks of the response's length under host blocks of any size, exactly one block late. */
class OverlapAdd
{
public:
    /** The granularity is the host's block size. */
    void prepare (int length, int granularityToUse)
    {
        transform = ConvolutionTransform (length);
        granularity = std::max (granularityToUse, 1);
        block = tail = AlignedFloatVector (static_cast<std::size_t> (length));
    }

    /** Starts at a random point of the block, so that many convolvers do their work in different host blocks. */
    void reset()
    {
        std::ranges::fill (block, 0.0f);
        std::ranges::fill (tail, 0.0f);
        position = granularity * random.nextInt (std::max (transform.getLength() / granularity, 1));
    }

    /** Asks getNextResponse() for a SpectrumBlend each time a block is full. Input and output may be the same. */
    template <typename Function>
    void process (const float* input, float* output, int numSamples, Function&& getNextResponse)
    {
        jassert (! block.empty());

        if (input != output)
            std::copy_n (input, numSamples, output);

        while (numSamples > 0)
        {
            const int count = std::min (numSamples, transform.getLength() - position);
            output = std::swap_ranges (block.data() + position, block.data() + position + count, output);
            position += count;
            numSamples -= count;

            if (position == transform.getLength())
            {
                transform.convolve (block.data(), tail.data(), getNextResponse());
                position = 0;
            }
        }
    }

    /** In place of process() while block and tail hold nothing but zeros, which it would leave as they are: moves
        on as far and asks for the same responses, without transforming anything.
    */
    template <typename Function>
    void skipSilence (int numSamples, Function&& getNextResponse)
    {
        while (numSamples > 0)
        {
            const int count = std::min (numSamples, transform.getLength() - position);
            position += count;
            numSamples -= count;

            if (position == transform.getLength())
            {
                getNextResponse();
                position = 0;
            }
        }
    }

    const ConvolutionTransform& getTransform() const { return transform; }

private:
    ConvolutionTransform transform;
    AlignedFloatVector block; ///< New input before the position, finished output from there on.
    AlignedFloatVector tail;
    int position = 0, granularity = 1;
    juce::Random random = audioRandom::make();
};
} // namespace orv
