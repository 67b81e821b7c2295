#pragma once

#include <algorithm>
#include <cmath>

namespace orv
{
/** A value on a straight line to its target, for one thread. Every value is measured back from the target, so even a
    glide of millions of samples stays between its ends and arrives exactly.
*/
class Glide
{
public:
    /** In samples; when proportional, in samples for each unit of change. Holds from the next target on. */
    void setLength (float samples) { length = samples; }
    void setProportional (bool shouldBeProportional) { proportional = shouldBeProportional; }

    /** Sets off from the value reached. The same target again changes nothing. */
    void setTarget (float newTarget)
    {
        if (newTarget == target)
            return;

        constexpr double longestGlide = 1 << 30;
        const double change = static_cast<double> (newTarget) - getValueAfter (0);

        target = newTarget;
        remaining =
            static_cast<int> (std::lrint (std::min (proportional ? std::abs (change) * length : length, longestGlide)));
        step = remaining > 0 ? change / remaining : 0.0;
    }

    void jumpTo (float value)
    {
        target = value;
        remaining = 0;
    }

    float getTarget() const { return target; }
    float getLength() const { return length; }
    bool isProportional() const { return proportional; }
    bool isRunning() const { return remaining > 0; }

    /** Looks ahead without moving. The next sample takes getValueAfter (1). */
    float getValueAfter (int numSamples) const
    {
        return static_cast<float> (target - step * std::max (remaining - numSamples, 0));
    }

    void advance (int numSamples) { remaining = std::max (remaining - numSamples, 0); }

private:
    double step = 0.0;
    float target = 0.0f, length = 0.0f;
    int remaining = 0;
    bool proportional = false;
};
} // namespace orv
