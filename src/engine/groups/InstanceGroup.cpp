/*
 * Saves and restores the parameters of one group, and keeps the groups by id. A restored map goes
 * into the store first, and the pipeline is then told whether mixer pans came with it.
 */
#include "engine/groups/InstanceGroup.h"

#include "core/threads/ControlLock.h"

namespace orv
{
InstanceGroup::InstanceGroup (int groupId, const OrvGlobalSettings& settings) : id (groupId), pipeline (store, settings)
{
}

MicrophoneSetupState InstanceGroup::getMicrophoneSetup()
{
    const ScopedControlLock lock;
    return pipeline.getMicrophoneSetup();
}

void InstanceGroup::writeState (juce::OutputStream& stream)
{
    // Saved pans are believed, so those of an array that was chosen a moment ago must be set by now.
    pipeline.catchUp();
    store.writeToStream (stream);
}

void InstanceGroup::readState (juce::InputStream& stream)
{
    const auto start = stream.getPosition();
    const juce::MD5 digest (stream);

    // Stores the new digest while comparing the old one. Before the first restore there is none,
    // which equals no digest.
    if (std::exchange (lastMapApplied, digest) == digest)
        return;

    // Hashing has read the stream to its end, so the map is read from the start again.
    stream.setPosition (start);
    auto map = ParameterMap::readFromStream (stream);
    store.applyMap (map, ParameterStore::MapNotification::everyListenerOnce);

    if (! map.remove (parameters::microphoneMixer).isVoid())
        pipeline.keepRestoredPans();
}

InstanceGroupList::InstanceGroupList (const OrvGlobalSettings& settings)
{
    auto groupId = 0;

    for (auto& group : groups)
        group = std::make_unique<InstanceGroup> (++groupId, settings);
}

InstanceGroup* InstanceGroupList::getGroup (int groupId) const
{
    // Ids count from 1 and the array from 0: id 8 is index 7.
    return groupId >= 1 && groupId <= numGroups ? groups[static_cast<size_t> (groupId - 1)].get() : nullptr;
}
} // namespace orv
