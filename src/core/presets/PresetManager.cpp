#include "core/presets/PresetManager.h"

namespace orv
{
namespace
{
/** These say where an instance stands in its project, not how it sounds. */
void removeProjectParameters (ParameterMap& map)
{
    using namespace parameters;

    for (const auto& parameter : { preset, positionIndex, groupId, changedColour, renamed })
        map.remove (parameter);
}
} // namespace

juce::String PresetManager::savePreset (const juce::File& file)
{
    auto map = store.toMap();
    removeProjectParameters (map);

    juce::MemoryOutputStream data;
    map.writeToStream (data);

    // The texts are carried over from the preset in use, as they are now: the browser edits them in the file.
    auto saved = getPresetFile();
    std::ignore = saved.readFromFile (presetFile.getFile());
    saved.setData (data.getMemoryBlock());

    if (auto error = saved.writeToFile (file); error.isNotEmpty())
        return error;

    presetFile = std::move (saved);
    store.setValue (parameters::preset, presetFile.getFile().getFullPathName());
    return {};
}

juce::String PresetManager::loadPreset (const juce::File& file)
{
    if (auto error = presetFile.readFromFile (file); error.isNotEmpty())
        return error;

    juce::MemoryInputStream data (presetFile.getData(), false);
    auto map = ParameterMap::readFromStream (data);
    removeProjectParameters (map);

    if (store.getBool (parameters::changedColour))
        map.remove (parameters::instanceColour);

    if (store.getBool (parameters::renamed))
        map.remove (parameters::instanceName);

    store.applyMap (map, ParameterStore::MapNotification::entryByEntry);
    store.setValue (parameters::preset, file.getFullPathName());

    for (const auto& parameter : parameters::ofHost)
        store.sendValueToHost (parameter);

    store.updateHostDisplay();
    return {};
}

juce::File PresetManager::toFile (const juce::String& storedPath)
{
    // JUCE tidies a path in quadratic time, makes "name" of "/../name", and for "~name" looks that user up.
    constexpr int longestPath = 4096;
    const auto isPlain = storedPath.length() <= longestPath && ! (storedPath + "/").contains ("/../")
                         && ! storedPath.startsWithChar ('~');

    return isPlain && juce::File::isAbsolutePath (storedPath) ? juce::File (storedPath) : juce::File();
}

const PresetFile& PresetManager::getPresetFile()
{
    // Only for its name and texts: the project's own values are newer than the preset's. A missing file is no error.
    if (const auto named = toFile (store.getString (parameters::preset)); named != presetFile.getFile())
        std::ignore = presetFile.readFromFile (named);

    return presetFile;
}
} // namespace orv
