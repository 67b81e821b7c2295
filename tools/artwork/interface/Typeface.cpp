#include "artwork/interface/Interface.h"

#include <stdexcept>

namespace orv::artwork
{
namespace
{
// As parts of the line height. The capitals come out 8, 9 and 10 pixels tall at heights 12, 14 and 16, and stand two
// pixels above the middle of their line, where the editor's layouts expect them.
constexpr float capitalHeight = 0.63f;
constexpr float ascent = 0.67f;

// Against the font's own proportions: as wide as the tightest captions allow.
constexpr float narrowing = 0.87f;

// Latin with the accents of the European languages, and common punctuation. The system's font draws the rest.
constexpr std::pair<juce::juce_wchar, juce::juce_wchar> characterRanges[] {
    { 0x20, 0x7e },     { 0xa0, 0x17f },    { 0x218, 0x21b },   { 0x2013, 0x2014 },
    { 0x2018, 0x201e }, { 0x2026, 0x2026 }, { 0x20ac, 0x20ac },
};

/** JUCE cannot read the font's own kerning, so the gaps that show in capitals are closed here, both ways round. */
constexpr struct
{
    juce::juce_wchar letter;
    const char* neighbours;
    float amount;
} kerning[] { { 'A', "TVY", -0.04f }, { 'A', "W", -0.025f }, { 'T', "-", -0.04f }, { 'T', "O", -0.012f } };

struct Glyph
{
    juce::Path outline;
    float advance;
};

Glyph getGlyph (juce::Typeface& typeface, juce::juce_wchar character)
{
    juce::Array<int> numbers;
    juce::Array<float> offsets;
    typeface.getGlyphPositions (juce::String::charToString (character), numbers, offsets);

    juce::Path outline;
    typeface.getOutlineForGlyph (numbers.getFirst(), outline);
    return { outline, offsets.getLast() };
}
} // namespace

void writeTypeface (const juce::File& folder, const juce::File& trueTypeFont)
{
    juce::MemoryBlock data;
    const auto source = trueTypeFont.loadFileAsData (data)
                            ? juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize())
                            : nullptr;

    if (source == nullptr || ! source->getName().startsWith ("Roboto Condensed"))
        throw std::runtime_error ("cannot read Roboto Condensed from " + trueTypeFont.getFullPathName().toStdString());

    const auto scaleY = capitalHeight / getGlyph (*source, 'H').outline.getBounds().getHeight();
    const auto scaleX = scaleY * narrowing;

    // JUCE caches glyphs by the typeface's name, which must therefore differ from that of an installed font.
    juce::CustomTypeface typeface;
    typeface.setCharacteristics ("Roboto Condensed, narrowed", ascent, false, false, ' ');

    for (const auto& [first, last] : characterRanges)
    {
        for (auto character = first; character <= last; ++character)
        {
            auto glyph = getGlyph (*source, character);
            glyph.outline.applyTransform (juce::AffineTransform::scale (scaleX, scaleY));
            typeface.addGlyph (character, glyph.outline, glyph.advance * scaleX);
        }
    }

    for (const auto& [letter, neighbours, amount] : kerning)
    {
        for (const juce::juce_wchar neighbour : std::string_view (neighbours))
        {
            typeface.addKerningPair (letter, neighbour, amount);
            typeface.addKerningPair (neighbour, letter, amount);
        }
    }

    juce::MemoryOutputStream stream;
    typeface.writeToStream (stream);
    writeFile (folder.getChildFile ("RobotoCondensed.typeface"), stream);
}
} // namespace orv::artwork
