/*
 * Stores the setup as one block of bytes, three booleans and then a double, and reads it back in
 * that order.
 */
#include "engine/room/RoomSimulatorSetup.h"

#include "engine/room/ValueReader.h"

namespace orv
{
RoomSimulatorSetup RoomSimulatorSetup::fromVar (const juce::var& value)
{
    constexpr auto largestReserved = 1.0e6;

    ValueReader reader (value);
    // Braces evaluate the reads from left to right, which keeps them in step with the order of
    // writing in toVar.
    const RoomSimulatorSetup setup { reader.readBool(), reader.readBool(), reader.readBool(),
                                     reader.readDouble (-largestReserved, largestReserved) };
    return reader.isIntact() ? setup : RoomSimulatorSetup();
}

juce::var RoomSimulatorSetup::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeBool (directSignalOn);
    stream.writeBool (directSignalPositioned);
    stream.writeBool (earlyReflectionsOn);
    stream.writeDouble (reserved);
    return stream.getMemoryBlock();
}
} // namespace orv
