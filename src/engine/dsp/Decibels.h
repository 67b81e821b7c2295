#pragma once

#include <cmath>

namespace orv
{
inline constexpr double silenceDb = -100.0;

/** A level as a linear gain; silenceDb and below give exactly 0. */
inline float decibelsToGain (double decibels)
{
    return decibels > silenceDb ? static_cast<float> (std::pow (10.0, 0.05 * decibels)) : 0.0f;
}
} // namespace orv
