#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>

namespace orv
{
/** The value of "AirAbsorption". */
struct AirAbsorptionSetting
{
    double amount = 0.0; ///< In percent; the editor offers -100 to 100.
    bool off = false;

    /** A value that is missing or damaged gives the default. */
    static AirAbsorptionSetting fromVar (const juce::var&);
    juce::var toVar() const;

    /** The metres of air to simulate for a source this far away. Negative when the treble is to be lifted. */
    double getEffectiveDistance (double metres) const
    {
        // Each percent below the editor's range would lift the highest treble by another third of a decibel.
        return metres + (amount < 0.0 ? 0.4 : 0.8) * std::clamp (amount, -100.0, 100.0) - 6.0;
    }

    bool operator== (const AirAbsorptionSetting&) const = default;
};
} // namespace orv
