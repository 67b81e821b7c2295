#pragma once

#include "engine/dsp/AlignedFloatVector.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace orv
{
/** The recent past of one channel, under every kind of delay. Write a block, then read it back as late as you like. */
class DelayRing
{
public:
    /** The start of the ring is repeated behind its end, so this many samples can be read anywhere without a wrap. */
    static constexpr int longestRun = 256;

    /** A ring that is only read a sample or two at a time, or in pieces, repeats no more than that many. */
    void prepare (int longestDelay, int blockSize, int longestRead = longestRun)
    {
        constexpr int floatsPerCacheLine = 16;
        repeated = std::clamp (longestRead, 1, longestRun);

        // Whole runs, or at least whole cache lines, so that the usual block sizes keep writing whole cache lines.
        const int granularity = repeated == longestRun ? longestRun : floatsPerCacheLine;
        size = ((longestDelay + blockSize) / granularity + 1) * granularity;
        samples = AlignedFloatVector (static_cast<std::size_t> (size + repeated));
        blockStart = blockEnd = 0;
    }

    void clear()
    {
        std::ranges::fill (samples, 0.0f);
        blockStart = blockEnd = 0;
    }

    void write (const float* input, int numSamples)
    {
        blockStart = blockEnd;
        blockEnd = wrap (blockStart + numSamples);

        const int beforeWrap = std::min (numSamples, size - blockStart);
        std::copy_n (input, beforeWrap, samples.data() + blockStart);
        std::copy_n (input + beforeWrap, numSamples - beforeWrap, samples.data());

        if (blockStart < repeated || beforeWrap < numSamples)
            std::copy_n (samples.data(), repeated, samples.data() + size);
    }

    /** A run of samples, as long as prepare() was told. Position 0 is the first sample of the last block written; the
        past is negative.
    */
    const float* getRun (int position) const { return samples.data() + wrap (blockStart + position); }

    /** Calls use (offset in the block, samples, count) for the one or two pieces of the last block, delayed. */
    template <typename Function>
    void forEachPiece (int delay, int numSamples, Function&& use) const
    {
        const int start = wrap (blockStart - delay);
        const int beforeWrap = std::min (numSamples, size - start);
        use (0, samples.data() + start, beforeWrap);

        if (beforeWrap < numSamples)
            use (beforeWrap, samples.data(), numSamples - beforeWrap);
    }

    void read (float* output, int delay, int numSamples) const
    {
        forEachPiece (delay, numSamples,
                      [output] (int offset, const float* piece, int count)
                      { std::copy_n (piece, count, output + offset); });
    }

    /** In samples, with the repeated start. */
    int getSize() const { return static_cast<int> (samples.size()); }

    /** Takes the other ring's past and position. Audio thread: both were prepared alike, so nothing is allocated. */
    void copyFrom (const DelayRing& other)
    {
        jassert (other.samples.size() == samples.size());
        std::ranges::copy (other.samples, samples.begin());
        size = other.size;
        blockStart = other.blockStart;
        blockEnd = other.blockEnd;
        repeated = other.repeated;
    }

    /** Zeros, where the next block is written as before. */
    void clearSamples() { std::ranges::fill (samples, 0.0f); }

private:
    int wrap (int index) const { return index + (index < 0 ? size : 0) - (index >= size ? size : 0); }

    AlignedFloatVector samples;
    int size = 0, blockStart = 0, blockEnd = 0, repeated = longestRun;
};
} // namespace orv
