/*
 * Packs the setting into a binary block, a double followed by a bool, and unpacks it in the same
 * order; a damaged block yields the defaults as a whole, never half a setting.
 */
#include "engine/room/AirAbsorptionSetting.h"

#include "engine/room/ValueReader.h"

namespace orv
{
AirAbsorptionSetting AirAbsorptionSetting::fromVar (const juce::var& value)
{
    constexpr auto largestAmount = 200.0;

    ValueReader reader (value);
    // Braces evaluate from left to right, which keeps the reads in the order of the writes.
    const AirAbsorptionSetting setting { reader.readDouble (-largestAmount, largestAmount), reader.readBool() };
    return reader.isIntact() ? setting : AirAbsorptionSetting();
}

juce::var AirAbsorptionSetting::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeDouble (amount);
    stream.writeBool (off);
    return stream.getMemoryBlock();
}
} // namespace orv
