#pragma once

#include "core/parameters/Parameters.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** What a slider's travel stands for. */
struct SliderScale
{
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 0.1;
    const char* unit = "";
    double skew = 1.0;
    double doubleClickValue = 0.0;

    /** The same range and law as the host's own control for the parameter. */
    static SliderScale of (const ParameterDescriptor& parameter)
    {
        return { .minimum = parameter.getMinimum(),
                 .maximum = parameter.getMaximum(),
                 .unit = parameter.getLabel(),
                 .skew = parameter.getSkew(),
                 .doubleClickValue = parameter.getDefaultValue() };
    }

    void applyTo (juce::Slider& slider) const
    {
        slider.setNormalisableRange ({ minimum, maximum, step, skew });
        slider.setTextValueSuffix (unit);
        slider.setDoubleClickReturnValue (true, doubleClickValue);
    }
};

inline constexpr int valueBoxWidth = 46, valueBoxHeight = 20;

/** A knob that is dragged up and down. It starts at the size that it needs together with its value box. */
class Knob : public juce::Slider
{
public:
    static constexpr int diameter = 60;

    Knob (const SliderScale& scale, TextEntryBoxPosition box) : Slider (RotaryVerticalDrag, box)
    {
        setTextBoxStyle (box, false, valueBoxWidth, valueBoxHeight);
        scale.applyTo (*this);
        setSize (diameter + (box == TextBoxRight ? valueBoxWidth : 0),
                 diameter + (box == TextBoxBelow ? valueBoxHeight : 0));
    }
};

/** An upright fader for a level in dB, with its value below. All of them have the output gain's scale. */
class LevelFader final : public juce::Slider
{
public:
    LevelFader() : Slider (LinearVertical, TextBoxBelow)
    {
        setTextBoxStyle (TextBoxBelow, false, valueBoxWidth, valueBoxHeight);
        setScrollWheelEnabled (false);
        SliderScale::of (parameters::outputGain).applyTo (*this);
        setSize (valueBoxWidth, 169);
    }
};
} // namespace orv
