#pragma once

#include "core/presets/PresetFile.h"
#include "ui/look/OrvLabel.h"

namespace orv
{
/** A preset file's name and its three texts. An edit of a text goes into the file at once. */
class OrvPresetComponent final : public juce::Component
{
public:
    OrvPresetComponent();

    /** A file that is no readable preset leaves the previous one in the panel. */
    void setFile (const juce::File&);
    const juce::File& getFile() const { return preset.getFile(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Field
    {
        const char* caption;
        const juce::String& (PresetFile::*get)() const;
        void (PresetFile::*set) (const juce::String&);
        OrvLabel label {};
    };

    void showPreset();
    void writeText (const Field&);

    PresetFile preset;
    juce::Label nameLabel;
    std::array<Field, 3> fields { {
        { "INSTRUMENT", &PresetFile::getInstrument, &PresetFile::setInstrument },
        { "LIBRARY", &PresetFile::getLibrary, &PresetFile::setLibrary },
        { "MICROPHONE POSITION", &PresetFile::getMicrophonePosition, &PresetFile::setMicrophonePosition },
    } };
};
} // namespace orv
