/*
 * Links listeners and the lists they join from both sides: a list holds raw pointers, a listener
 * holds weak references back, so either end can go first. A write ends up in call(), which keeps
 * the list's lock for the whole pass. Removal takes the same lock, so from another thread it waits
 * until the pass is over; on the calling thread the lock is re-entrant and removal goes ahead at
 * once.
 */
#include "core/parameters/ParameterListener.h"

#include <algorithm>

namespace orv
{
ParameterListener::ParameterListener (std::initializer_list<ParameterDescriptor> parameters)
{
    for (const auto& parameter : parameters)
        addParameterId (parameter.getId());
}

ParameterListener::~ParameterListener()
{
    leaveAllLists();
}

bool ParameterListener::listensTo (ParameterId id) const
{
    return std::find (ids.begin(), ids.end(), id) != ids.end();
}

void ParameterListener::leaveAllLists()
{
    // The records are moved out first, because removeListener() erases from the same vector and
    // would upset this loop.
    for (const auto& record : std::exchange (lists, {}))
        if (const auto list = record.lock())
            list->removeListener (*this);
}

void ParameterListenerList::addListener (ParameterListener& listener)
{
    listener.lists.push_back (weak_from_this());

    const juce::ScopedLock scope (lock);
    slots.push_back (&listener);
}

void ParameterListenerList::removeListener (ParameterListener& listener)
{
    auto& records = listener.lists;
    const auto isThisList = [this] (const auto& record) { return record.lock().get() == this; };

    if (const auto record = std::find_if (records.begin(), records.end(), isThisList); record != records.end())
        records.erase (record);

    const juce::ScopedLock scope (lock);

    if (const auto slot = std::find (slots.begin(), slots.end(), &listener); slot != slots.end())
        *slot = nullptr;

    // Erasing during a pass would shift the slots under the index in call(): if A of A, B, C left
    // while being called, B would move to slot 0 and be skipped.
    if (numPassesRunning == 0)
        std::erase (slots, nullptr);
}

template <typename Predicate>
void ParameterListenerList::call (Predicate isWanted)
{
    const juce::ScopedLock scope (lock);
    ++numPassesRunning;

    // By index: the list may grow under the loop.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != nullptr && isWanted (*slots[i]))
            slots[i]->parameterChanged();

    if (--numPassesRunning == 0)
        std::erase (slots, nullptr);
}

void ParameterListenerList::callListeners (ParameterId id)
{
    call ([id] (const ParameterListener& listener) { return listener.listensTo (id); });
}

void ParameterListenerList::callAllListeners()
{
    call ([] (const ParameterListener&) { return true; });
}
} // namespace orv
