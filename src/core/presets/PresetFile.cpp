/*
 * Reads and writes a preset as one compressed XML tag, whose attributes hold the parameter data in
 * base64 and a few descriptive texts. Reading passes through checks on extension, kind of file,
 * packed size, unpacked size, XML, base64 and finally the parameter map. The members change only
 * after the last of them, so a failed read leaves the previous preset in place. Writing goes
 * through a draft file that is renamed over the target. Both return an error text, or an empty
 * string on success.
 */
#include "core/presets/PresetFile.h"

#include "core/parameters/ParameterMap.h"
#include "core/presets/OuterElement.h"

#include <filesystem>
#include <optional>

namespace orv
{
namespace
{
// These names are the file format: change one, and presets already saved lose that attribute on
// reading.
constexpr auto elementName = "Preset";
constexpr auto dataAttribute = "PresetData";
constexpr auto instrumentAttribute = "Instrument";
constexpr auto libraryAttribute = "Library";
constexpr auto microphonePositionAttribute = "Microphone-Position";

// A preset is one tag and a few kilobytes.
constexpr size_t maximumBytes = 1 << 20;

std::filesystem::path toPath (const juce::File& file)
{
    // As char8_t the path is taken for UTF-8 on every platform; Windows would read plain chars in
    // its own code page.
    return reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8());
}

/** JUCE takes a pipe or a device for a file too, and reading one may never end. */
bool isRegularFile (const juce::File& file)
{
    // With an error code the call does not throw, and a file that is missing or cannot be examined
    // counts as not regular.
    std::error_code ignored;
    return std::filesystem::is_regular_file (toPath (file), ignored);
}

std::unique_ptr<juce::XmlElement> unpack (juce::InputStream& packed)
{
    juce::MemoryBlock bytes;
    // A small file can unpack to an enormous one, so reading stops one byte past the limit. That
    // byte tells the cases apart: 1048576 bytes pass, 1048577 do not.
    juce::GZIPDecompressorInputStream (packed).readIntoMemoryBlock (bytes, maximumBytes + 1);
    return bytes.getSize() <= maximumBytes ? readOuterElement ({ bytes.begin(), bytes.end() }) : nullptr;
}

juce::MemoryBlock pack (const juce::String& text)
{
    juce::MemoryOutputStream packed;
    // The compressor is a temporary so that its destructor writes the end of the data before the
    // block is fetched.
    juce::GZIPCompressorOutputStream (packed).write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    return packed.getMemoryBlock();
}

/** The text begins with the number of bytes, which JUCE would allocate unseen. */
std::optional<juce::MemoryBlock> decodeBlock (const juce::String& text)
{
    const auto digits = text.initialSectionContainingOnly ("0123456789");

    // Seven digits keep the size at 9999999 or less, so that multiplying it by 8 below cannot
    // overflow an int.
    if (digits.isEmpty() || digits.length() > 7 || text[digits.length()] != '.')
        return std::nullopt;

    // JUCE's decoder passes over any other character, and leaves zeros for the bytes that are not spelt out.
    int numCharacters = 0;

    for (auto character = text.getCharPointer() + (digits.length() + 1); ! character.isEmpty(); ++character)
        numCharacters += *character >= '+' && *character <= 'z';

    juce::MemoryBlock block;

    // Each character carries 6 bits. A text that claims 3 bytes needs 24 bits, so 4 characters;
    // with 3 it has only 18 and is refused before anything is allocated.
    if (digits.getIntValue() * 8 > numCharacters * 6 || ! block.fromBase64Encoding (text))
        return std::nullopt;

    return block;
}

bool writeWhole (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Unbuffered, because flushing a buffer does not report a short write.
    juce::FileOutputStream stream (file, 0);

    if (! stream.openedOk() || ! stream.write (bytes.getData(), bytes.getSize()))
        return false;

    // An error may show only when the data is forced out to the file, so the status is read after
    // this.
    stream.flush();
    return stream.getStatus().wasOk();
}

bool replaceWhole (const juce::File& target, const juce::MemoryBlock& bytes)
{
    // Renaming can replace a read-only file where the folder is writable, so the target's own
    // permission is asked first.
    if (target.exists() ? ! target.hasWriteAccess() : target.getParentDirectory().createDirectory().failed())
        return false;

    // In the target's own folder, so that the rename does not cross file systems. The destructor
    // deletes the draft if a later step fails.
    const juce::TemporaryFile draft (target, target.getSiblingFile ("." + juce::Uuid().toString() + ".part"));

    if (! writeWhole (draft.getFile(), bytes))
        return false;

    // Where renaming fails, JUCE's own replacement deletes the target and tries copying.
    std::error_code error;
    std::filesystem::rename (toPath (draft.getFile()), toPath (target), error);
    return ! error;
}
} // namespace

bool PresetFile::hasPresetExtension (const juce::File& candidate)
{
    return candidate.hasFileExtension (extension);
}

juce::File PresetFile::withPresetExtension (const juce::File& chosen)
{
    // An empty choice stays empty, which writeToFile() relies on to refuse it.
    if (chosen == juce::File() || hasPresetExtension (chosen))
        return chosen;

    // Appended, not substituted: "Hall 2.5" would otherwise lose its ".5".
    return juce::File (chosen.getFullPathName() + "." + extension);
}

juce::String PresetFile::readFromFile (const juce::File& source)
{
    if (! hasPresetExtension (source))
        return notAPreset;

    const auto stream = isRegularFile (source) ? source.createInputStream() : nullptr;

    if (stream == nullptr)
        return cannotOpen;

    const auto element = std::cmp_less_equal (stream->getTotalLength(), maximumBytes) ? unpack (*stream) : nullptr;

    if (element == nullptr || ! restoreFromXml (*element))
        return notAPreset;

    file = source;
    return {};
}

juce::String PresetFile::writeToFile (const juce::File& chosen)
{
    const auto target = withPresetExtension (chosen);
    const auto text = createXml()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());

    // What could not be read again is not saved.
    if (target == juce::File() || text.getNumBytesAsUTF8() > maximumBytes || ! replaceWhole (target, pack (text)))
        return cannotWrite;

    file = target;
    return {};
}

std::unique_ptr<juce::XmlElement> PresetFile::createXml() const
{
    auto element = std::make_unique<juce::XmlElement> (elementName);
    element->setAttribute (dataAttribute, data.toBase64Encoding());
    element->setAttribute (instrumentAttribute, instrument);
    element->setAttribute (libraryAttribute, library);
    element->setAttribute (microphonePositionAttribute, microphonePosition);
    return element;
}

bool PresetFile::restoreFromXml (const juce::XmlElement& element)
{
    auto block = decodeBlock (element.getStringAttribute (dataAttribute));

    if (! block)
        return false;

    // A trial reading: the map is thrown away and the raw bytes are kept, including any value the
    // reader left out. The stream refers to the block without copying it, and is gone before the
    // block is moved.
    if (juce::MemoryInputStream stream (*block, false); ParameterMap::readFromStream (stream).wasCutShort)
        return false;

    data = std::move (*block);
    instrument = element.getStringAttribute (instrumentAttribute);
    library = element.getStringAttribute (libraryAttribute);
    microphonePosition = element.getStringAttribute (microphonePositionAttribute);
    return true;
}

juce::String PresetFile::getPresetName() const
{
    // The file is set only by a successful read or write, so until then the name is "Default".
    return hasPresetExtension (file) ? file.getFileNameWithoutExtension() : "Default";
}
} // namespace orv
