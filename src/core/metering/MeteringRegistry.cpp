/*
 * Pairs listeners with broadcasters by name and keeps both sides' pointers and connected flags in
 * step, with every change made under the control lock. The registry owns none of the objects, so
 * whichever goes first has to be unhooked from the others.
 */
#include "core/metering/MeteringRegistry.h"

#include "core/threads/ControlLock.h"

#include <algorithm>

namespace orv
{
MeteringListener::~MeteringListener()
{
    const ScopedControlLock lock;

    if (registry != nullptr)
        registry->removeListener (*this);
}

MeteringRegistry::~MeteringRegistry()
{
    const ScopedControlLock lock;

    for (auto* listener : listeners)
    {
        // A listener that outlives the registry finds null here, and its destructor then leaves
        // the registry alone.
        listener->registry = nullptr;
        listener->broadcaster = nullptr;
    }
}

void MeteringRegistry::addBroadcaster (MeteringBroadcaster& broadcaster)
{
    const ScopedControlLock lock;
    broadcasters.push_back (&broadcaster);
}

void MeteringRegistry::removeBroadcaster (MeteringBroadcaster& broadcaster)
{
    const ScopedControlLock lock;
    std::erase (broadcasters, &broadcaster);

    // Walks a copy, because removeListener() erases from the list itself.
    for (auto* listener : std::vector (listeners))
        if (listener->broadcaster == &broadcaster)
            removeListener (*listener);
}

void MeteringRegistry::addListener (MeteringListener& listener)
{
    const ScopedControlLock lock;
    // The search happens only now: a broadcaster added later does not pick up a listener that
    // found none.
    const auto match = std::ranges::find (broadcasters, listener.name, &MeteringBroadcaster::name);

    if (match == broadcasters.end())
        return;

    (*match)->connected = true;
    listener.registry = this;
    listener.broadcaster = *match;
    listeners.push_back (&listener);
}

void MeteringRegistry::removeListener (MeteringListener& listener)
{
    const ScopedControlLock lock;

    // Past this point the listener was connected, so its broadcaster is not null.
    if (std::erase (listeners, &listener) == 0)
        return;

    listener.registry = nullptr;
    auto* broadcaster = std::exchange (listener.broadcaster, nullptr);
    // Counted after the erase, so with two listeners on one broadcaster the first to leave keeps
    // it measuring.
    broadcaster->connected = std::ranges::count (listeners, broadcaster, &MeteringListener::broadcaster) > 0;
}

void MeteringRegistry::addSignalListener (MeteringSignalListener& listener)
{
    const ScopedControlLock lock;
    signalListeners.push_back (&listener);
}

void MeteringRegistry::removeSignalListener (MeteringSignalListener& listener)
{
    const ScopedControlLock lock;
    std::erase (signalListeners, &listener);
}

void MeteringRegistry::startSignalListeners()
{
    const ScopedControlLock lock;

    for (auto* listener : signalListeners)
        if (listener->getTypeId() == MeteringSignalListener::inputOffsetDetection)
            listener->start();
}
} // namespace orv
