/*
 * Keeps an instance's position both in its parameter store and in an atomic copy. While a list is
 * set, restored and changed positions are passed on to it; otherwise the instance adopts them
 * itself.
 */
#include "core/instances/PluginInstance.h"

namespace orv
{
PluginInstance::PluginInstance (juce::AudioProcessor& processor)
    : ParameterListener ({ parameters::positionIndex }),
      handle (processor)
{
    store.addListener (*this);
}

PluginInstance::~PluginInstance()
{
    leaveAllLists();
}

void PluginInstance::setPositionIndex (int newPosition, Notify notify)
{
    // When listeners are notified, the copy is left to parameterChanged() or the list.
    if (notify == Notify::nobody)
        position = newPosition;

    store.setValue (parameters::positionIndex, newPosition, notify);
}

void PluginInstance::restorePositionIndex (int savedPosition)
{
    if (auto* listener = list.load())
        listener->positionIndexRestored (this, savedPosition);
    else
        setPositionIndex (savedPosition, Notify::nobody);
}

void PluginInstance::parameterChanged()
{
    if (auto* listener = list.load())
        listener->positionIndexChanged (this);
    else
        position = store.getInt (parameters::positionIndex);
}
} // namespace orv
