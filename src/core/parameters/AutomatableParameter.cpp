/*
 * Translates between the host's 0..1 and real values, and keeps no value of its own: reads and
 * writes go straight to the store. Text is handled in real units, so it passes through the same
 * two conversions.
 */
#include "core/parameters/AutomatableParameter.h"

#include "core/parameters/ParameterStore.h"

namespace orv
{
AutomatableParameter::AutomatableParameter (const ParameterDescriptor& descriptorToUse, ParameterStore& storeToUse)
    : descriptor (descriptorToUse),
      store (storeToUse)
{
}

void AutomatableParameter::setRealValueNotifyingHost (double realValue)
{
    setValueNotifyingHost (normalise (realValue));
}

float AutomatableParameter::getValue() const
{
    return normalise (store.getLimited (descriptor));
}

void AutomatableParameter::setValue (float normalised)
{
    store.setValue (descriptor, denormalise (normalised));
}

float AutomatableParameter::getDefaultValue() const
{
    return normalise (descriptor.getDefaultValue());
}

juce::String AutomatableParameter::getName (int maximumStringLength) const
{
    return juce::String (descriptor.getName()).substring (0, maximumStringLength);
}

juce::String AutomatableParameter::getLabel() const
{
    return descriptor.getLabel();
}

juce::String AutomatableParameter::getText (float normalised, int) const
{
    // The host's float puts 0 dB a hair below zero, which must not read "-0.0".
    const auto tenths = std::round (denormalise (normalised) * 10.0);
    // A value of -0.04 rounds to -0.0 tenths, which equals 0.0 and is swapped for the positive
    // zero.
    const juce::String text (tenths == 0.0 ? 0.0 : tenths / 10.0, 1);

    // JUCE writes the decimal separator of the host's locale, but reads only a point.
    return text.replaceCharacter (',', '.');
}

float AutomatableParameter::getValueForText (const juce::String& text) const
{
    auto number = text.trimStart();

    // A plus is not among the characters kept below, so left in front it would end the number at
    // once and give 0.
    while (number.startsWithChar ('+'))
        number = number.substring (1).trimStart();

    // This drops the unit, however it is spelt.
    return normalise (number.initialSectionContainingOnly ("0123456789.,-").getDoubleValue());
}

// Needs a minimum below the maximum, as it divides by their difference. With a range of 0 to 100
// and a skew of 0.5, 25 becomes 0.25 and then 0.5.
float AutomatableParameter::normalise (double realValue) const
{
    const auto proportion = (realValue - descriptor.getMinimum()) / (descriptor.getMaximum() - descriptor.getMinimum());

    if (descriptor.getSkew() == 1.0f)
        return static_cast<float> (proportion);

    // A fractional power of a negative number is not a number, so values below the minimum count
    // as the minimum.
    return static_cast<float> (std::pow (std::max (proportion, 0.0), double { descriptor.getSkew() }));
}

double AutomatableParameter::denormalise (float normalised) const
{
    auto proportion = double { normalised };

    // Undoes the power: 0.5 with a skew of 0.5 gives 0.25 again. Zero has no finite logarithm and
    // stays as it is.
    if (descriptor.getSkew() != 1.0f && proportion > 0.0)
        proportion = std::exp (std::log (proportion) / descriptor.getSkew());

    return descriptor.getMinimum() + (descriptor.getMaximum() - descriptor.getMinimum()) * proportion;
}
} // namespace orv
