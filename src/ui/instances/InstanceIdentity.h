#pragma once

#include "core/parameters/ParameterStore.h"

#include <juce_graphics/juce_graphics.h>

// An instance's name and colour, by which the user tells it from the others.

namespace orv
{
/** Names are cut to a length that is quick to lay out, whatever a project has stored. */
inline constexpr int longestNameShown = 256;

inline juce::String getInstanceName (const ParameterStore& store)
{
    return store.getString (parameters::instanceName).substring (0, longestNameShown);
}

/** Also marks the name as the user's own, which a preset then leaves alone. */
inline void setInstanceName (ParameterStore& store, const juce::String& name)
{
    store.setValue (parameters::instanceName, name);
    store.setValue (parameters::renamed, true);
}

/** White for a text that is no colour, or one that could not be seen. */
inline juce::Colour getInstanceColour (const ParameterStore& store)
{
    const auto colour = juce::Colour::fromString (store.getString (parameters::instanceColour));
    return colour.isTransparent() ? juce::Colours::white : colour;
}

/** Also marks the colour as the user's own, which a preset then leaves alone. */
inline void setInstanceColour (ParameterStore& store, juce::Colour colour)
{
    store.setValue (parameters::instanceColour, colour.toString());
    store.setValue (parameters::changedColour, true);
}
} // namespace orv
