#pragma once

#include "core/threads/ControlTimer.h"

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>

namespace orv
{
/** The user's preferences, which belong to no project, and where the user's files are. Any thread. */
class OrvGlobalSettings
{
public:
    /** A file that is missing, unreadable or from another version is replaced by the defaults. */
    OrvGlobalSettings();

    /** Whether reflections cross-fade when a source moves, rather than dip through silence. */
    bool isERMorphing() const { return erMorphing; }
    void setERMorphing (bool);

    static juce::File getSettingsFile();
    static juce::File getDocumentsFolder();
    static juce::File getPresetsFolder();

private:
    static constexpr std::chrono::milliseconds saveDelay { 3000 };

    void save();

    juce::PropertiesFile file; ///< Saves what is still unsaved when it is destroyed.
    std::atomic<bool> erMorphing { true };
    ControlTimer saveTimer { saveDelay, [this] { save(); } };
};
} // namespace orv
