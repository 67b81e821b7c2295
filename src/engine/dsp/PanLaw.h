#pragma once

#include <algorithm>
#include <cmath>

namespace orv
{
/** Turns a pan position into the gains of the two sides. This base law is linear. */
class PanLaw
{
public:
    constexpr virtual ~PanLaw() = default;

    /** The gain of a side that has this share of the signal, from 0 to 1. */
    virtual float getGain (float share) const { return share; }

    /** Channel 0 is left, 1 is right. The pan is limited to 0 (left) and 1 (right); not a number is the centre. */
    float getChannelGain (int channel, float pan) const
    {
        const float rightShare = std::isnan (pan) ? 0.5f : std::clamp (pan, 0.0f, 1.0f);
        return getGain (channel == 0 ? 1.0f - rightShare : rightShare);
    }
};

/** Constant power, raised by 3 dB so that the centre keeps its level. */
class PanLaw3dbCompensated final : public PanLaw
{
public:
    constexpr ~PanLaw3dbCompensated() override {}

    float getGain (float share) const override
    {
        constexpr float plus3Db = 1.4125375f;
        return plus3Db * std::sqrt (share);
    }
};

/** The law that every pan control follows. */
inline constexpr PanLaw3dbCompensated panLaw;
} // namespace orv
