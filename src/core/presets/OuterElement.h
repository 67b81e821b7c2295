#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace orv
{
/** The name and attributes of an XML document's outer element, without whatever it encloses; null if it is malformed
    or what it encloses nests absurdly deep.

    For text that may be anything at all, which juce::parseXML() is not: it reads past the end of a text that stops in
    a character reference, recurses for every level of nesting, and takes quadratic time over entities.
*/
std::unique_ptr<juce::XmlElement> readOuterElement (std::string_view utf8);
} // namespace orv
