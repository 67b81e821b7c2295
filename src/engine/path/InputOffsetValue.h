#pragma once

#include "core/parameters/ParameterStore.h"
#include "engine/dsp/Decibels.h"

namespace orv
{
/** How much louder and earlier the left input is than the right. It is corrected by holding back whichever leads. */
struct InputOffsetValue
{
    float gainOffsetDb = 0.0f;
    float delayOffsetMs = 0.0f;

    static InputOffsetValue readFrom (const ParameterStore& store)
    {
        return { static_cast<float> (store.getLimited (parameters::gainOffset)),
                 static_cast<float> (store.getLimited (parameters::delayOffset)) };
    }

    float getGain (int channel) const { return decibelsToGain (-getLead (gainOffsetDb, channel)); }
    float getDelayMs (int channel) const { return getLead (delayOffsetMs, channel); }

private:
    static float getLead (float offset, int channel) { return std::max (channel == 0 ? offset : -offset, 0.0f); }
};
} // namespace orv
