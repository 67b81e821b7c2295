/*
 * Turns a decibel value into a count of lit segments and paints the column from that count. The
 * constructor builds all segments once as a path and fixes the component's size from them. After
 * that setValue() stores a new count and asks for a repaint only if it differs, so frequent calls
 * cost little.
 */
#include "ui/panels/LevelMeterComponent.h"

#include "ui/look/Theme.h"

namespace orv
{
namespace
{
constexpr int numSegments = 33, segmentWidth = 16, segmentHeight = 4, gap = 1;

constexpr int heightOfSegments (int count)
{
    return gap + count * (segmentHeight + gap);
}
} // namespace

LevelMeterComponent::LevelMeterComponent()
{
    for (int i = 0; i < numSegments; ++i)
        segments.addRectangle (juce::Rectangle (gap, heightOfSegments (i), segmentWidth, segmentHeight));

    setSize (segmentWidth + 2 * gap, heightOfSegments (numSegments));
}

void LevelMeterComponent::setValue (double decibels)
{
    // The fourth power gives the top 20 dB more than half of the column.
    const auto proportion = decibels > minimumDb ? 1.0 - std::min (decibels, maximumDb) / minimumDb : 0.0;
    // Rounds down: -20 dB gives 0.8, whose fourth power is 0.41, so 13 of the 33 segments light
    // up. 0 dB and above light them all.
    const auto count = int (numSegments * std::pow (proportion, 4));

    if (std::exchange (numLit, count) != count)
        repaint();
}

void LevelMeterComponent::paint (juce::Graphics& g)
{
    g.fillAll (colours::black (0.05f));
    g.setColour (colours::white (0.1f));
    g.fillPath (segments);

    if (numLit > 0)
    {
        auto gradient =
            juce::ColourGradient::vertical (juce::Colours::green, float (getHeight()), juce::Colours::red, 0);
        gradient.addColour (0.7, juce::Colours::yellow);

        // The gradient spans the whole column and is clipped, not scaled, so a segment keeps its
        // colour whatever the level.
        g.reduceClipRegion (getLocalBounds().removeFromBottom (heightOfSegments (numLit)));
        g.setGradientFill (gradient);
        g.fillPath (segments);
    }

    g.setColour (colours::white (0.3f));
    g.strokePath (segments, juce::PathStrokeType (1.0f));
}
} // namespace orv
