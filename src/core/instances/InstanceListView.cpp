#include "core/instances/InstanceListView.h"

#include "core/threads/ControlLock.h"

namespace orv
{
InstanceListView::InstanceListView (SortedPluginInstanceList& registryToFollow) : registry (registryToFollow)
{
    registry.addListener (*this);
    instances = registry.getInstances();
}

InstanceListView::~InstanceListView()
{
    registry.removeListener (*this);
    cancelPendingUpdate();
}

PluginInstance* InstanceListView::getPluginInstance (int index) const
{
    return juce::isPositiveAndBelow (index, instances.size()) ? instances[static_cast<size_t> (index)].get() : nullptr;
}

int InstanceListView::indexOf (const PluginInstance* instance) const
{
    const auto place = std::ranges::find_if (instances, [=] (auto& listed) { return listed.get() == instance; });
    return place != instances.end() ? static_cast<int> (place - instances.begin()) : -1;
}

void InstanceListView::instanceOrderChanged()
{
    orderChanged = true;
    triggerAsyncUpdate();
}

void InstanceListView::handleAsyncUpdate()
{
    // Components come and go for the rows, and each of their timers takes this lock. Taken once, it is not lost to a
    // host thread that creates an instance between two of them.
    const ScopedControlLock controlLock;
    const auto wasReordered = orderChanged.exchange (false);
    const auto before = std::exchange (instances, registry.getInstances());

    // Arrivals first, so that whoever falls back to another instance finds them all known.
    for (const auto& instance : instances)
        if (std::ranges::find (before, instance) == before.end())
            listeners.call ([&] (auto& listener) { listener.instanceAdded (instance.get()); });

    for (const auto& instance : before)
        if (indexOf (instance.get()) < 0)
            listeners.call ([&] (auto& listener) { listener.instanceRemoved (instance.get()); });

    if (wasReordered)
        listeners.call ([] (auto& listener) { listener.instanceOrderChanged(); });
}
} // namespace orv
