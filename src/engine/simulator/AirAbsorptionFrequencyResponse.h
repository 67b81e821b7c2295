#pragma once

#include "engine/dsp/Decibels.h"

#include <algorithm>

namespace orv
{
class FrequencyResponse
{
public:
    virtual ~FrequencyResponse() = default;

    /** A linear magnitude. */
    virtual float getGain (float hertz) const = 0;
};

/** What so many metres of air take from a sound: the law of ISO 9613-1 for one temperature and humidity, made a fifth
    stronger. A negative distance gives back what that much air would have taken.
*/
class AirAbsorptionFrequencyResponse final : public FrequencyResponse
{
public:
    explicit AirAbsorptionFrequencyResponse (double distanceMetres) : metres (distanceMetres) {}

    float getGain (float hertz) const override
    {
        // Unchecked, the lift passes 100 dB in the ultrasound, and a short filter smears that over all that is audible.
        constexpr auto highestLiftedHertz = 24000.0f;
        const auto limited = metres < 0.0 ? std::min (hertz, highestLiftedHertz) : hertz;
        const double squared = limited * limited;

        constexpr auto classical = 1.5982239999999999e-10, decibelsPerNeper = 8.686, exaggeration = 1.2;
        const auto nitrogen = 0.0003814699382127439 / (squared + 109040.66499456359);
        const auto oxygen = 0.21616391357841921 / (squared + 1238479074.058586);
        const auto decibelsPerMetre = (classical + decibelsPerNeper * (nitrogen + oxygen)) * squared;

        return decibelsToGain (-decibelsPerMetre * metres * exaggeration);
    }

private:
    double metres;
};
} // namespace orv
