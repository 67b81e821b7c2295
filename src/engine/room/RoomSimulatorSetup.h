#pragma once

#include "engine/room/SurfaceChain.h"

#include <juce_core/juce_core.h>

namespace orv
{
/** The value of "RoomSimulator Setup": which parts of the sound an instance renders. */
struct RoomSimulatorSetup
{
    bool directSignalOn = true;
    bool directSignalPositioned = true; ///< With the delay and gain of its path, rather than straight to the output.
    bool earlyReflectionsOn = true;
    double reserved = 0.0; ///< Stored and compared, and has no other effect.

    /** A value that is missing or damaged gives the default. */
    static RoomSimulatorSetup fromVar (const juce::var&);
    juce::var toVar() const;

    int getMaximumReflectionOrder() const { return earlyReflectionsOn ? maximumReflectionOrder : 0; }

    bool operator== (const RoomSimulatorSetup&) const = default;
};
} // namespace orv
