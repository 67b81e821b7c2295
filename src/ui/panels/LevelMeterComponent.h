#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A column of segments for one channel's peak level. It shows what it was last told: no decay, no hold. */
class LevelMeterComponent final : public juce::Component
{
public:
    static constexpr double minimumDb = -100.0, maximumDb = 0.0;

    LevelMeterComponent();

    void setValue (double decibels);
    int getNumLitSegments() const { return numLit; }

    void paint (juce::Graphics&) override;

private:
    juce::Path segments;
    int numLit = 0;
};
} // namespace orv
