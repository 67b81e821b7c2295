#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** A horizontal fader with its value in an editable box below. */
class OrvHorizontalFader : public juce::Slider
{
public:
    OrvHorizontalFader() : Slider (LinearHorizontal, TextBoxBelow)
    {
        setTextBoxStyle (TextBoxBelow, false, 46, 20);
        setSize (100, 44);
    }
};
} // namespace orv
