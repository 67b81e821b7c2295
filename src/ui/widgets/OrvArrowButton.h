#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A flat button of any size with a small triangle in its middle. */
class OrvArrowButton : public juce::Button
{
public:
    enum class Direction
    {
        up,
        down,
        right,
        left
    };

    explicit OrvArrowButton (Direction);

protected:
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    juce::Path arrow;
};
} // namespace orv
