#pragma once

#include "core/PlaybackConfiguration.h"

#include <algorithm>
#include <array>
#include <span>

namespace orv
{
/** One channel of what a host's own bypass plays: the input, as late as the host was told it would be.
    It needs no preparing, and takes blocks of any size.
*/
class HostBypassDelay
{
public:
    /** While not bypassed, so that a bypass starts without a gap. */
    void remember (std::span<const float> input)
    {
        const auto newest = input.last (std::min (input.size(), history.size()));
        std::shift_left (history.begin(), history.end(), std::ssize (newest));
        std::copy_backward (newest.begin(), newest.end(), history.end());
    }

    void delay (std::span<float> samples)
    {
        auto due = history;
        remember (samples);

        const auto count = std::min (std::ssize (samples), std::ssize (due));
        std::shift_right (samples.begin(), samples.end(), count);
        std::copy_n (due.begin(), count, samples.begin());
    }

    void reset() { history = {}; }

private:
    std::array<float, reportedLatencySamples> history {};
};
} // namespace orv
