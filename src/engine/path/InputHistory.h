#pragma once

#include "core/PlaybackConfiguration.h"

#include <algorithm>
#include <array>
#include <span>

namespace orv
{
/** One channel's input for as long as the reported latency: what a host's own bypass has to play next.
    It needs no preparing, and takes blocks of any size.
*/
class InputHistory
{
public:
    static constexpr int length = reportedLatencySamples;

    void remember (std::span<const float> input)
    {
        const auto newest = input.last (std::min (input.size(), samples.size()));
        std::shift_left (samples.begin(), samples.end(), std::ssize (newest));
        std::copy_backward (newest.begin(), newest.end(), samples.end());
    }

    const float* getOldest() const { return samples.data(); }

private:
    std::array<float, length> samples {};
};
} // namespace orv
