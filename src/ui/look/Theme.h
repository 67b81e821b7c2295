#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours that the whole editor shares. */
namespace orv::colours
{
inline const juce::Colour text { 0xffdddddd };           ///< Names, list rows and field captions.
inline const juce::Colour caption { 0xffdbdbdb };        ///< Titles, and what is lettered on a panel.
inline const juce::Colour valueText { 0xffbbbbbb };      ///< Value boxes and a preset's fields.
inline const juce::Colour buttonText { 0xffffffff };     ///< A button's text or symbol while it is off.
inline const juce::Colour disabledText { 0xff808080 };   ///< The same while the button cannot be used.
inline const juce::Colour accent { 0xffffc231 };         ///< Amber: whatever is on or selected.
inline const juce::Colour glow { 0xff919bbe };           ///< The frame of a gallery, and the stage.
inline const juce::Colour overlay { 0xff232425 };        ///< The ground of overlays, menus and alerts.
inline const juce::Colour overlayOutline { 0x33ffffff }; ///< Their edge.

/** The colour at an opacity from 0 to 1, in 256 equal steps. */
inline juce::Colour atAlpha (juce::Colour colour, float alpha)
{
    return colour.withAlpha (static_cast<juce::uint8> (juce::jlimit (0.0f, 1.0f, alpha) * 255.996f));
}

inline juce::Colour white (float alpha)
{
    return atAlpha (juce::Colours::white, alpha);
}

inline juce::Colour black (float alpha)
{
    return atAlpha (juce::Colours::black, alpha);
}
} // namespace orv::colours

/** The editor's typeface at the heights in use. Its capitals stand two pixels above the middle of a line, which is
    why text boxes are moved down by two. Keep no font in a static: it would outlive JUCE.
*/
namespace orv::fonts
{
juce::Font ofHeight (float height);

inline juce::Font tiny()
{
    return ofHeight (12.0f);
}

inline juce::Font caption()
{
    return ofHeight (14.0f);
}

inline juce::Font standard()
{
    return ofHeight (16.0f);
}

inline juce::Font title()
{
    return ofHeight (18.0f);
}
} // namespace orv::fonts
