#include "core/presets/OuterElement.h"

#include "core/Utf8.h"

#include <charconv>

namespace orv
{
namespace
{
constexpr int maximumAttributes = 32;

// We write no element inside the outer one; a person editing the file might add a few.
constexpr int maximumDepth = 16;

/** Takes pieces off the front of a text. */
struct Scanner
{
    bool skip (std::string_view token)
    {
        const auto found = rest.starts_with (token);
        rest.remove_prefix (found ? token.size() : 0);
        return found;
    }

    /** Takes the delimiter too. Without one, nothing is left. */
    std::optional<std::string_view> takeUpTo (std::string_view delimiter)
    {
        const auto piece = take (rest.find (delimiter));
        return skip (delimiter) ? std::optional (piece) : std::nullopt;
    }

    std::string_view take (size_t length)
    {
        const auto piece = rest.substr (0, length);
        rest.remove_prefix (piece.size());
        return piece;
    }

    Scanner& skipSpace()
    {
        take (rest.find_first_not_of (" \t\r\n"));
        return *this;
    }

    std::optional<juce::String> takeName()
    {
        const auto name = decodeUtf8 (std::string (take (rest.find_first_of (" \t\r\n=/>"))));
        return name && juce::XmlElement::isValidXmlName (*name) ? name : std::nullopt;
    }

    std::string_view rest;
};

/** What stands between '&' and ';' as a character, or 0. */
juce::juce_wchar resolveReference (std::string_view reference)
{
    constexpr std::pair<std::string_view, char> entities[] {
        { "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' }
    };

    for (const auto& [name, character] : entities)
        if (reference == name)
            return character;

    Scanner digits { reference };

    if (! digits.skip ("#"))
        return 0;

    const auto base = digits.skip ("x") ? 16 : 10;
    const auto* end = digits.rest.data() + digits.rest.size();
    std::uint32_t code = 0;

    const auto isWhole = std::from_chars (digits.rest.data(), end, code, base).ptr == end;
    return isWhole && code <= std::uint32_t { lastUnicodeCharacter } ? static_cast<juce::juce_wchar> (code) : 0;
}

std::optional<juce::String> unescape (Scanner text)
{
    std::string bytes (text.take (text.rest.find ('&')));

    while (text.skip ("&"))
    {
        const auto character = resolveReference (text.takeUpTo (";").value_or (""));

        if (character == 0)
            return std::nullopt;

        appendUtf8 (bytes, character);
        bytes += text.take (text.rest.find ('&'));
    }

    return decodeUtf8 (bytes);
}

/** Whether the elements inside stay within reason. They are not read, so a look at their tags is enough. */
bool nestsWithinReason (std::string_view content)
{
    auto depth = 0;

    // Linear, as each tag is passed once.
    for (Scanner text { content }; text.takeUpTo ("<");)
    {
        const auto tag = text.takeUpTo (">").value_or ("");
        const auto opensAnElement = ! tag.empty() && ! tag.starts_with ('/') && ! tag.starts_with ('!')
                                    && ! tag.starts_with ('?') && ! tag.ends_with ('/');

        depth += opensAnElement ? 1 : tag.starts_with ('/') ? -1 : 0;

        if (depth > maximumDepth)
            return false;
    }

    return true;
}

bool readAttribute (Scanner& text, juce::XmlElement& element)
{
    const auto name = text.takeName();

    if (! name || ! text.skipSpace().skip ("="))
        return false;

    const auto quote = text.skipSpace().take (1);
    const auto escaped = quote == "\"" || quote == "'" ? text.takeUpTo (quote) : std::nullopt;
    const auto value = escaped ? unescape ({ *escaped }) : std::nullopt;

    if (value)
        element.setAttribute (*name, *value);

    return value.has_value();
}
} // namespace

std::unique_ptr<juce::XmlElement> readOuterElement (std::string_view utf8)
{
    Scanner text { utf8 };

    // A declaration and comments, which an editor of XML may have added.
    while (text.skipSpace().rest.starts_with ("<?") || text.rest.starts_with ("<!--"))
        text.takeUpTo (text.skip ("<?") ? "?>" : "-->");

    const auto name = text.skip ("<") ? text.takeName() : std::nullopt;

    if (! name)
        return nullptr;

    auto element = std::make_unique<juce::XmlElement> (*name);

    while (! text.skipSpace().skip ("/>"))
    {
        if (text.skip (">"))
            return nestsWithinReason (text.rest) && text.takeUpTo ("</") ? std::move (element) : nullptr;

        if (element->getNumAttributes() == maximumAttributes || ! readAttribute (text, *element))
            return nullptr;
    }

    return element;
}
} // namespace orv
