#include "core/parameters/ParameterMap.h"

#include "core/Utf8.h"

#include <optional>

namespace orv
{
namespace
{
// Far beyond anything we write: the largest value is a file's path, the deepest an array of blocks.
constexpr int maximumValueBytes = 1 << 16;
constexpr int maximumNesting = 4;

/** The first byte of a var in JUCE's stream form. */
enum Marker : char
{
    int32Marker = 1,
    trueMarker,
    falseMarker,
    doubleMarker,
    stringMarker,
    int64Marker,
    arrayMarker,
    binaryMarker
};

/** A size or a count in JUCE's compressed form, if the stream holds at least that many bytes after it. */
std::optional<int> readCount (juce::InputStream& stream)
{
    std::uint8_t length = 0;
    std::uint8_t bytes[4] = {};

    if (stream.read (&length, 1) != 1 || length > sizeof bytes || stream.read (bytes, length) != length)
        return std::nullopt;

    const auto count = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes));
    return count >= 0 && count <= stream.getNumBytesRemaining() ? std::optional (count) : std::nullopt;
}

std::optional<juce::var> readValue (juce::InputStream&, int size, int nesting);

std::optional<juce::var> readArray (juce::InputStream& stream, int nesting)
{
    const auto count = readCount (stream);

    if (! count || nesting > maximumNesting)
        return std::nullopt;

    juce::Array<juce::var> elements;

    while (elements.size() < *count)
    {
        const auto size = readCount (stream);
        auto element = size ? readValue (stream, *size, nesting) : std::nullopt;

        if (! element)
            return std::nullopt;

        elements.add (std::move (*element));
    }

    return juce::var (std::move (elements));
}

std::optional<juce::var> toText (const juce::MemoryBlock& bytes)
{
    // An embedded or missing terminator is no reason to lose a name.
    const auto text = decodeUtf8 ({ bytes.begin(), std::find (bytes.begin(), bytes.end(), '\0') });
    return text ? std::optional (juce::var (*text)) : std::nullopt;
}

/** Consumes exactly size bytes, whether or not they make a value. juce::var's own reader believes whatever it reads. */
std::optional<juce::var> readValue (juce::InputStream& stream, int size, int nesting)
{
    if (size == 0)
        return juce::var();

    if (size > maximumValueBytes)
    {
        stream.skipNextBytes (size);
        return std::nullopt;
    }

    const auto marker = stream.readByte();
    juce::MemoryBlock bytes;
    stream.readIntoMemoryBlock (bytes, size - 1);
    juce::MemoryInputStream content (bytes, false);

    const auto ifSizeIs = [&] (size_t expected, juce::var value)
    { return bytes.getSize() == expected ? std::optional (value) : std::nullopt; };

    switch (marker)
    {
        case trueMarker: return juce::var (true);
        case falseMarker: return juce::var (false);
        case int32Marker: return ifSizeIs (4, content.readInt());
        case int64Marker: return ifSizeIs (8, content.readInt64());
        case stringMarker: return toText (bytes);
        case binaryMarker: return juce::var (bytes);
        case arrayMarker: return readArray (content, nesting + 1);

        case doubleMarker:
        {
            const auto number = content.readDouble();
            return std::isfinite (number) ? ifSizeIs (8, number) : std::nullopt;
        }

        default: return std::nullopt;
    }
}
} // namespace

ParameterMap ParameterMap::readFromStream (juce::InputStream& stream)
{
    ParameterMap map;
    const auto hasCount = stream.getNumBytesRemaining() >= 4;
    const auto count = stream.readInt();
    map.wasCutShort = ! hasCount || count < 0;

    for (int i = 0; i < count && ! map.wasCutShort; ++i)
    {
        const auto id = stream.readInt();
        const auto size = readCount (stream);

        if (! size)
            map.wasCutShort = true;
        else if (auto value = readValue (stream, *size, 0))
            map.entries.push_back ({ id, std::move (*value) });
    }

    return map;
}

void ParameterMap::writeToStream (juce::OutputStream& stream) const
{
    stream.writeInt (static_cast<int> (entries.size()));

    for (const auto& [id, value] : entries)
    {
        stream.writeInt (id);
        value.writeToStream (stream);
    }
}

juce::var ParameterMap::remove (const ParameterDescriptor& parameter)
{
    juce::var value;

    for (const auto& entry : entries)
        if (entry.id == parameter.getId())
            value = entry.value;

    std::erase_if (entries, [&] (const Entry& entry) { return entry.id == parameter.getId(); });
    return value;
}
} // namespace orv
