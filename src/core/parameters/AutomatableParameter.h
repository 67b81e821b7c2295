#pragma once

#include "core/parameters/ParameterDescriptor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orv
{
class ParameterStore;

/** The host's view of one number in a store: its range mapped to 0..1. Reading and writing suit the audio thread. */
class AutomatableParameter final : public juce::AudioProcessorParameter
{
public:
    AutomatableParameter (const ParameterDescriptor&, ParameterStore&);

    /** Writes a value in dB or ms the way the host would, and lets the host record it. */
    void setRealValueNotifyingHost (double realValue);

    float getValue() const override;
    void setValue (float normalised) override;
    float getDefaultValue() const override;

    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override;
    juce::String getText (float normalised, int maximumStringLength) const override;
    float getValueForText (const juce::String&) const override;

private:
    float normalise (double realValue) const;
    double denormalise (float normalised) const;

    const ParameterDescriptor descriptor;
    ParameterStore& store;
};
} // namespace orv
