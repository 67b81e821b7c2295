#pragma once

#include "core/parameters/ParameterStore.h"
#include "core/presets/PresetFile.h"

namespace orv
{
/** Saves and loads the sound of one instance, and knows the preset it came from. Message thread. */
class PresetManager
{
public:
    explicit PresetManager (ParameterStore& storeToUse) : store (storeToUse) {}

    /** Both return an error text, empty on success. */
    [[nodiscard]] juce::String savePreset (const juce::File&);

    /** A name or a colour that the user gave the instance stays. */
    [[nodiscard]] juce::String loadPreset (const juce::File&);

    /** The preset last saved or loaded, or the one that a restored project names. That one is read only now, so
        that loading a project never waits for a preset on a slow disk.
    */
    const PresetFile& getPresetFile();

    /** The file that a stored "Preset" names; none for a path that this system would not have stored. */
    static juce::File toFile (const juce::String& storedPath);

private:
    ParameterStore& store;
    PresetFile presetFile;
};
} // namespace orv
