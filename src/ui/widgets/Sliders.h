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

/** What all of the editor's sliders share: how they write their value. */
class OrvSlider : public juce::Slider
{
public:
    juce::String getTextFromValue (double value) override
    {
        // Steps that are counted from the minimum can miss zero by a hair, which must not read "-0.0".
        const auto text = Slider::getTextFromValue (std::abs (value) < getInterval() / 2 ? 0.0 : value);

        // JUCE writes the decimal separator of the host's locale, but reads only a point.
        return text.replaceCharacter (',', '.');
    }

protected:
    OrvSlider (SliderStyle style, TextEntryBoxPosition box) : Slider (style, box)
    {
        setTextBoxStyle (box, false, valueBoxWidth, valueBoxHeight);
    }
};

/** A knob that is dragged up and down. It starts at the size that it needs together with its value box. */
class Knob : public OrvSlider
{
public:
    static constexpr int diameter = 60;

    Knob (const SliderScale& scale, TextEntryBoxPosition box) : OrvSlider (RotaryVerticalDrag, box)
    {
        scale.applyTo (*this);
        setSize (diameter + (box == TextBoxRight ? valueBoxWidth : 0),
                 diameter + (box == TextBoxBelow ? valueBoxHeight : 0));
    }
};

/** A horizontal fader with its value below. */
class OrvHorizontalFader : public OrvSlider
{
public:
    OrvHorizontalFader() : OrvSlider (LinearHorizontal, TextBoxBelow) { setSize (100, 44); }
};

/** An upright fader for a level in dB, with its value below. All of them have the output gain's scale. */
class LevelFader final : public OrvSlider
{
public:
    LevelFader() : OrvSlider (LinearVertical, TextBoxBelow)
    {
        setScrollWheelEnabled (false);
        SliderScale::of (parameters::outputGain).applyTo (*this);
        setSize (valueBoxWidth, 169);
    }
};
} // namespace orv
