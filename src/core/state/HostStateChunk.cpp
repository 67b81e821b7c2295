#include "core/state/HostStateChunk.h"

#include "core/threads/ControlLock.h"

namespace orv
{
namespace
{
constexpr int magic = 0x38592067; // The bytes 67 20 59 38.
}

HostStateChunk::HostStateChunk (PluginInstance& instanceToUse, GlobalPluginProcessor& globalProcessorToUse)
    : instance (instanceToUse),
      globalProcessor (globalProcessorToUse)
{
}

void HostStateChunk::write (juce::OutputStream& stream) const
{
    const ScopedControlLock lock;
    auto map = instance.getParameterStore().toMap();

    stream.writeInt (magic);
    map.writeToStream (stream);

    // The group that was just written, not the store's: the user may be changing it this very moment.
    globalProcessor.writeGroupState (stream, ParameterStore::toInt (map.remove (parameters::groupId)));
}

void HostStateChunk::read (juce::InputStream& stream)
{
    // No timer may see the instance restored and its group not yet.
    const ScopedControlLock lock;

    if (readInstanceState (stream))
        globalProcessor.readGroupState (stream, instance.getParameterStore().getInt (parameters::groupId));
}

bool HostStateChunk::readInstanceState (juce::InputStream& stream)
{
    if (stream.readInt() != magic)
        return false;

    auto map = ParameterMap::readFromStream (stream);

    if (const auto position = map.remove (parameters::positionIndex); ! position.isVoid())
        instance.restorePositionIndex (ParameterStore::toInt (position));

    instance.getParameterStore().applyMap (map, ParameterStore::MapNotification::everyListenerOnce);
    return ! map.wasCutShort && ! stream.isExhausted();
}
} // namespace orv
