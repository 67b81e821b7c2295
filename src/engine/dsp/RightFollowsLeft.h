#pragma once

#include <algorithm>

namespace orv
{
/** Lets a block that keeps a past for each of two channels keep only the left one's while the right channel is the
    left one to the bit, as on a mono track until the input offset sets them apart, or a mono sound on a stereo bus.

    Exact: when the channels part, the block first copies the left past into the right one, which then holds what it
    would have held had it been kept all along. Once they have been alike for as long as the block remembers, the two
    pasts are the same again, and the right one may rest. Audio thread, but for setMemory().
*/
class RightFollowsLeft
{
public:
    /** What the block does with this block of the two channels. */
    enum class Step
    {
        leftOnly,         ///< Works on the left channel, and gives the right one the same.
        copyLeftThenBoth, ///< Copies the left channel's past into the right one's, then works on both.
        both
    };

    /** How far back the block's state reaches, in samples. Follows again. */
    void setMemory (int samples)
    {
        memory = samples;
        reset();
    }

    /** After the block has emptied both pasts, which are alike then. */
    void reset()
    {
        follows = true;
        samplesAlike = 0;
    }

    /** Before the block works on the channels, with whether they are alike in this block. */
    Step next (bool alike, int numSamples)
    {
        if (follows)
        {
            if (alike)
                return Step::leftOnly;

            follows = false;
            samplesAlike = 0;
            return Step::copyLeftThenBoth;
        }

        // Counted only as far as it matters. From the next block on, the right past may rest.
        samplesAlike = alike ? std::min (samplesAlike + numSamples, memory) : 0;
        follows = alike && samplesAlike >= memory;
        return Step::both;
    }

    /** Whether the right channel's past is, for now, the left one's. */
    bool isFollowing() const { return follows; }

private:
    int memory = 0, samplesAlike = 0;
    bool follows = true;
};
} // namespace orv
