#pragma once

#include "artwork/Drawing.h"

/** The console that the editor is drawn on. Each function writes its files into a folder, or throws. */
namespace orv::artwork
{
void writeBackground (const juce::File& folder);
void writeControls (const juce::File& folder);
void writePreferencesSymbol (const juce::File& folder);
void writeTypeface (const juce::File& folder, const juce::File& trueTypeFont);

/** What the console is made of: a slightly cool grey, from 0 (black) to 1. */
inline Sample graphite (float level)
{
    level = juce::jlimit (0.0f, 1.0f, level);
    const auto tint = 0.075f * level * (1.0f - level);
    return { level - tint, level, level + 1.3f * tint };
}
} // namespace orv::artwork
