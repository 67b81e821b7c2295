#pragma once

#include <juce_core/juce_core.h>

namespace orv
{
/** A preset as it is on disk: one line of XML in a zlib stream, holding a parameter map and three texts about it.
    Reading and writing return an error text, empty on success, and change nothing when they fail.
*/
class PresetFile
{
public:
    static constexpr auto extension = "orv2preset";

    static constexpr auto notAPreset = "Not a PresetFile";
    static constexpr auto cannotOpen = "File could not be opened";
    static constexpr auto cannotWrite = "No Write Permisson";

    static bool hasPresetExtension (const juce::File&);

    /** The file that writeToFile() would write. The extension is appended: "Vln. 1" and "Vln. 2" are two presets. */
    static juce::File withPresetExtension (const juce::File&);

    [[nodiscard]] juce::String readFromFile (const juce::File&);

    /** An older file of that name is replaced only by a complete new one. */
    [[nodiscard]] juce::String writeToFile (const juce::File&);

    std::unique_ptr<juce::XmlElement> createXml() const;

    /** False if the element holds no whole parameter map. */
    [[nodiscard]] bool restoreFromXml (const juce::XmlElement&);

    /** The file last read or written. */
    const juce::File& getFile() const { return file; }

    /** That file's name without its extension, or "Default". */
    juce::String getPresetName() const;

    const juce::MemoryBlock& getData() const { return data; }
    const juce::String& getInstrument() const { return instrument; }
    const juce::String& getLibrary() const { return library; }
    const juce::String& getMicrophonePosition() const { return microphonePosition; }

    void setData (juce::MemoryBlock parameterMap) { data = std::move (parameterMap); }
    void setInstrument (const juce::String& text) { instrument = text; }
    void setLibrary (const juce::String& text) { library = text; }
    void setMicrophonePosition (const juce::String& text) { microphonePosition = text; }

private:
    juce::File file;
    juce::MemoryBlock data;
    juce::String instrument, library, microphonePosition;
};
} // namespace orv
