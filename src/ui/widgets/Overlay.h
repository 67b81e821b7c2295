#pragma once

#include "ui/look/OrvLookAndFeel.h"
#include "ui/widgets/OrvButtons.h"

namespace orv
{
/** A titled sheet that lies over the editor until its "CLOSE" key hides it. It starts hidden. */
class Overlay : public juce::Component
{
public:
    Overlay (const juce::String& titleToShow, float groundOpacity) : opacity (groundOpacity)
    {
        setTitle (titleToShow);
        closeButton.setButtonText ("CLOSE");
        closeButton.setTopLeftPosition (2, 1);
        closeButton.onClick = [this] { setVisible (false); };
        addAndMakeVisible (closeButton);
    }

    /** Hides it, or shows it in front of any other. */
    void toggle()
    {
        toFront (false);
        setVisible (! isVisible());
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (colours::atAlpha (colours::overlay, opacity));
        g.setColour (colours::overlayOutline);
        g.drawRect (getLocalBounds());
        OrvLookAndFeel::drawOverlayTitle (g, getTitle(), 0, 0, getWidth());
    }

private:
    const float opacity;
    OrvButtonLarge closeButton;
};
} // namespace orv
