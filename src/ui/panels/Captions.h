#pragma once

#include "ui/look/OrvLookAndFeel.h"

namespace orv
{
/** The strip at the top of each panel of the right-hand column. */
inline constexpr int globalTitleHeight = 26;

/** Shows the controls, each under the name by which it is captioned and by which a screen reader announces it. */
inline void addNamedChildren (juce::Component& panel,
                              std::initializer_list<std::pair<juce::Component&, const char*>> controls)
{
    for (const auto& [control, name] : controls)
    {
        control.setName (name);
        control.setTitle (name);
        panel.addAndMakeVisible (control);
    }
}

/** Letters a control's name on the panel that holds it. */
inline void drawCaption (juce::Graphics& g, const juce::Component& control, const juce::Font& font,
                         juce::Rectangle<int> area, juce::Justification justification)
{
    g.setColour (colours::caption);
    g.setFont (font);
    g.drawText (control.getName(), area, justification, false);
}
} // namespace orv
