#pragma once

#include <cmath>

namespace orv
{
/** How long a gain, a pan or a switch takes to reach its new value. */
inline constexpr float standardRampMs = 200.0f;

/** To the nearest sample, ties to even. */
inline int millisecondsToSamples (double milliseconds, double sampleRate)
{
    return static_cast<int> (std::lrint (milliseconds * 0.001 * sampleRate));
}
} // namespace orv
