#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>

namespace orv
{
inline constexpr juce::juce_wchar lastUnicodeCharacter = 0x10ffff;

inline void appendUtf8 (std::string& bytes, juce::juce_wchar character)
{
    char encoded[4] = {};
    juce::CharPointer_UTF8 end (encoded);
    end.write (character);
    bytes.append (encoded, end.getAddress());
}

/** The text in bytes from outside, if they are UTF-8 in its one proper spelling and hold no zero.

    JUCE's own check lets a character pass that takes more bytes than it needs. A juce::String then makes room for the
    short spelling and copies the long one.
*/
inline std::optional<juce::String> decodeUtf8 (const std::string& bytes)
{
    std::string proper;

    for (juce::CharPointer_UTF8 next (bytes.c_str()); const auto character = next.getAndAdvance();)
        appendUtf8 (proper, std::min (character, lastUnicodeCharacter));

    return proper == bytes ? std::optional (juce::String::fromUTF8 (bytes.c_str())) : std::nullopt;
}
} // namespace orv
