#pragma once

#include "engine/dsp/AudioRandom.h"
#include "engine/dsp/ConvolutionTransform.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <span>

namespace orv
{
/** Runs a convolution in blocks of the response's length under host blocks of any size, exactly one block late.
    Several channels go in step, and each block of them is convolved with one response.
*/
class OverlapAdd
{
public:
    /** The granularity is the host's block size. */
    void prepare (int length, int granularityToUse, int numChannelsToUse = 1)
    {
        transform = ConvolutionTransform (length);
        granularity = std::max (granularityToUse, 1);
        numChannels = std::max (numChannelsToUse, 1);
        block = tail = AlignedFloatVector (static_cast<std::size_t> (length * numChannels));
    }

    /** Starts at a random point of the block, so that many convolvers do their work in different host blocks. */
    void reset()
    {
        std::ranges::fill (block, 0.0f);
        std::ranges::fill (tail, 0.0f);
        position = granularity * random.nextInt (std::max (transform.getLength() / granularity, 1));
    }

    /** One channel. Asks getNextResponse() for a SpectrumBlend each time a block is full. Input and output may be
        the same.
    */
    template <typename Function>
    void process (const float* input, float* output, int numSamples, Function&& getNextResponse)
    {
        jassert (numChannels == 1);

        if (input != output)
            std::copy_n (input, numSamples, output);

        processChannels ({ &output, 1 }, numSamples, getNextResponse);
    }

    /** The first channels.size() channels, in place. The others are left as they were, to be given another's state
        by copyChannel() before they are played again.
    */
    template <typename Function>
    void processChannels (std::span<float* const> channels, int numSamples, Function&& getNextResponse)
    {
        jassert (! block.empty() && std::ssize (channels) <= numChannels);
        const auto length = transform.getLength();
        const auto numPlayed = static_cast<int> (channels.size());

        for (int done = 0; done < numSamples;)
        {
            const int count = std::min (numSamples - done, length - position);

            for (int channel = 0; channel < numPlayed; ++channel)
            {
                auto* start = block.data() + channel * length + position;
                std::swap_ranges (start, start + count, channels[channel] + done);
            }

            position += count;
            done += count;

            if (position == length)
            {
                const auto response = getNextResponse();

                for (int channel = 0; channel < numPlayed; ++channel)
                    transform.convolve (block.data() + channel * length, tail.data() + channel * length, response);

                position = 0;
            }
        }
    }

    /** Gives one channel the other's state: from then on it plays as though it had heard what the other heard. */
    void copyChannel (int source, int destination)
    {
        const auto length = transform.getLength();

        for (auto* buffer : { &block, &tail })
            std::copy_n (buffer->data() + source * length, length, buffer->data() + destination * length);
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
    int position = 0, granularity = 1, numChannels = 1;
    juce::Random random = audioRandom::make();
};
} // namespace orv
