/*
 * Keeps the instances in a vector sorted by rising position numbers, and reorders it by taking an
 * entry out, choosing its new place and renumbering. The place comes from the current positions
 * for arrivals and moves, and from the saved positions as well while a project loads. Arrivals and
 * departures are announced after the list's lock is released, a new order while it is still held.
 */
#include "core/instances/SortedPluginInstanceList.h"

#include "core/threads/ControlLock.h"

namespace orv
{
namespace
{
// Leaves room for renumbering behind whatever a damaged project holds.
constexpr int maximumPosition = 1 << 30;
} // namespace

std::shared_ptr<SortedPluginInstanceList> SortedPluginInstanceList::getInstance (const GlobalProcessorFactory& factory)
{
    const ScopedControlLock controlLock;
    // Held weakly, as a static shared pointer would keep the registry until the process ends. The
    // control lock stops two callers from each building their own.
    static std::weak_ptr<SortedPluginInstanceList> current;
    auto list = current.lock();

    if (list == nullptr)
    {
        list = std::make_shared<SortedPluginInstanceList>();
        list->globalProcessor = factory (*list);
        current = list;
    }

    return list;
}

void SortedPluginInstanceList::addInstance (std::shared_ptr<PluginInstance> instance)
{
    const ScopedControlLock controlLock;

    {
        const juce::ScopedLock scope (lock);
        insertSorted ({ instance, std::nullopt }, instance->getPositionIndex());
        instance->setList (this);
    }

    for (auto* listener : listeners)
        listener->instanceAdded (instance.get());
}

void SortedPluginInstanceList::removeInstance (PluginInstance& instance)
{
    const ScopedControlLock controlLock;
    instance.setList (nullptr);
    // If the list had the last reference, this entry keeps the instance alive through the loop.
    // Listeners already find the list without it, which SoloManager's recount relies on.
    const auto aliveUntilAllAreTold = takeOut (instance);

    for (auto* listener : listeners)
        listener->instanceRemoved (&instance);
}

std::vector<std::shared_ptr<PluginInstance>> SortedPluginInstanceList::getInstances() const
{
    const juce::ScopedLock scope (lock);
    std::vector<std::shared_ptr<PluginInstance>> instances;
    instances.reserve (entries.size());

    for (const auto& entry : entries)
        instances.push_back (entry.instance);

    return instances;
}

void SortedPluginInstanceList::addListener (PluginInstanceDatabase::Listener& listener)
{
    const ScopedControlLock controlLock;
    const juce::ScopedLock scope (lock);
    listeners.push_back (&listener);
}

void SortedPluginInstanceList::removeListener (PluginInstanceDatabase::Listener& listener)
{
    const ScopedControlLock controlLock;
    const juce::ScopedLock scope (lock);

    if (const auto first = std::ranges::find (listeners, &listener); first != listeners.end())
        listeners.erase (first);
}

void SortedPluginInstanceList::positionIndexChanged (PluginInstance* instance)
{
    const juce::ScopedLock scope (lock);
    const auto position = instance->getParameterStore().getInt (parameters::positionIndex);

    if (position == instance->getPositionIndex())
        return;

    // Nothing moves if the instance has left the list.
    if (auto moved = takeOut (*instance))
    {
        // From here on the order is the user's, not the project's.
        for (auto& entry : entries)
            entry.savedPosition.reset();

        insertSorted ({ std::move (moved->instance), std::nullopt }, position);
        sendOrderChanged();
    }
}

void SortedPluginInstanceList::positionIndexRestored (PluginInstance* instance, int savedPosition)
{
    // Each restored instance starts the pause over, so finishRestoring() waits for five seconds
    // without one.
    restoringTimer.stop();
    restoringTimer.start();

    const juce::ScopedLock scope (lock);

    if (auto restored = takeOut (*instance))
    {
        if (savedPosition >= 0)
            insertRestored (std::move (*restored), std::min (savedPosition, maximumPosition));
        else
            insertSorted ({ std::move (restored->instance), std::nullopt }, savedPosition);

        sendOrderChanged();
    }
}

std::optional<SortedPluginInstanceList::Entry> SortedPluginInstanceList::takeOut (const PluginInstance& instance)
{
    const juce::ScopedLock scope (lock);
    const auto place = std::ranges::find_if (entries, [&] (auto& entry) { return entry.instance.get() == &instance; });

    if (place == entries.end())
        return std::nullopt;

    auto entry = std::move (*place);
    entries.erase (place);
    return entry;
}

SortedPluginInstanceList::Entries::iterator SortedPluginInstanceList::findInsertIndex (int position)
{
    return std::ranges::find_if (entries, [=] (auto& entry) { return entry.instance->getPositionIndex() > position; });
}

void SortedPluginInstanceList::insertSorted (Entry entry, int position)
{
    // Equal positions go behind: with 0, 1 and 2 in the list, a newcomer for 1 lands third, and
    // renumber() makes that 0, 1, 2, 3. A negative position chooses an end of the list, and is
    // then clamped to 0 for renumber() to raise as needed.
    const auto place = position >= 0                         ? findInsertIndex (position)
                       : position == PluginInstance::atFront ? entries.begin()
                                                             : entries.end();

    entry.instance->setPositionIndex (std::clamp (position, 0, maximumPosition), Notify::nobody);
    entries.insert (place, std::move (entry));
    renumber();
}

void SortedPluginInstanceList::insertRestored (Entry entry, int savedPosition)
{
    // Of two with the same position the later comes second, unless the host is only repeating itself.
    const auto isRepeat = entry.savedPosition.has_value() && entry.instance->getPositionIndex() == savedPosition;
    auto place = findInsertIndex (savedPosition);

    // Current positions alone can mislead, as waiting instances push restored ones up. If one
    // saved at 2 now stands at 4, a newcomer saved at 3 would go before it; this loop moves the
    // place behind it. Entries without a saved position have no say here, as an empty optional
    // compares less than any number.
    for (auto other = entries.begin(); other != entries.end(); ++other)
    {
        if (other->savedPosition > savedPosition)
            place = std::min (place, other);
        else if (other->savedPosition && ! (isRepeat && other->savedPosition == savedPosition))
            place = std::max (place, other + 1);
    }

    entry.savedPosition = savedPosition;
    entries.insert (place, std::move (entry));
    renumber();
}

// Two instances both saved at 2 that ended up at 2 and 3 count as saved at 2 and 3 from here on.
void SortedPluginInstanceList::finishRestoring()
{
    const juce::ScopedLock scope (lock);
    restoringTimer.stop();

    // With nobody left waiting for a state, the positions are final.
    if (std::ranges::all_of (entries, [] (auto& each) { return each.savedPosition.has_value(); }))
        for (auto& each : entries)
            each.savedPosition = each.instance->getPositionIndex();
}

void SortedPluginInstanceList::renumber()
{
    auto lowestFree = 0;

    for (auto& [instance, savedPosition] : entries)
    {
        // A saved position wins over the current one, so an instance saved at 2 but pushed to 3
        // returns to 2 once there is room. Gaps stay: 0, 4, 4 becomes 0, 4, 5.
        const auto position = std::max (lowestFree, savedPosition.value_or (instance->getPositionIndex()));

        if (position != instance->getPositionIndex())
            instance->setPositionIndex (position, Notify::nobody);

        lowestFree = position + 1;
    }
}

void SortedPluginInstanceList::sendOrderChanged()
{
    for (auto* listener : listeners)
        listener->instanceOrderChanged();
}
} // namespace orv
