/*
 * Keeps one preference both in an XML settings file and in an atomic, so that reading it needs
 * neither the file nor the lock. A change of version resets it and saves at once; later changes
 * reach the file through a delayed timer.
 */
#include "core/settings/OrvGlobalSettings.h"

#include "core/threads/ControlLock.h"

namespace orv
{
namespace
{
constexpr auto makerFolder = "kelvarin-audio";
constexpr auto versionKey = "PluginVersion";
constexpr auto erMorphingKey = "ER-Morphing";

juce::PropertiesFile::Options getFileOptions()
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    // The file's own timer could fire while a host thread deletes it.
    options.millisecondsBeforeSaving = -1;
    return options;
}
} // namespace

OrvGlobalSettings::OrvGlobalSettings() : file (getSettingsFile(), getFileOptions())
{
    if (file.getValue (versionKey) != ORVANTA_VERSION)
    {
        getDocumentsFolder().createDirectory();
        file.setValue (versionKey, ORVANTA_VERSION);
        file.setValue (erMorphingKey, true);
        save();
    }

    erMorphing = file.getBoolValue (erMorphingKey, true);
}

void OrvGlobalSettings::setERMorphing (bool shouldMorph)
{
    const ScopedControlLock lock;

    // The exchange returns the old value: setting true over true leaves the file and the timer
    // alone.
    if (erMorphing.exchange (shouldMorph) == shouldMorph)
        return;

    file.setValue (erMorphingKey, shouldMorph);
    // start() ignores a running timer, so stopping it first counts the delay from the latest
    // change.
    saveTimer.stop();
    saveTimer.start();
}

void OrvGlobalSettings::save()
{
    // The timer repeats: left running, it would tick every 3000 ms with nothing new to save.
    saveTimer.stop();
    file.saveIfNeeded();
}

juce::File OrvGlobalSettings::getSettingsFile()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile (makerFolder)
        .getChildFile ("Orvanta2.settings");
}

juce::File OrvGlobalSettings::getDocumentsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile (makerFolder);
}

juce::File OrvGlobalSettings::getPresetsFolder()
{
    return getDocumentsFolder().getChildFile ("Presets");
}
} // namespace orv
