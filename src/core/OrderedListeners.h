#pragma once

#include <algorithm>
#include <vector>

namespace orv
{
/** Listeners that are called in the order in which they came (juce::ListenerList calls the newest first).
    During a call any of them may come or go: one that has gone is not called, nor is one that has just come.
*/
template <typename Listener>
class OrderedListeners
{
public:
    void add (Listener& listener)
    {
        if (! contains (&listener))
            listeners.push_back (&listener);
    }

    void remove (Listener& listener) { std::erase (listeners, &listener); }

    template <typename Function>
    void call (Function&& function)
    {
        for (auto* listener : std::vector (listeners))
            if (contains (listener))
                function (*listener);
    }

private:
    bool contains (Listener* listener) const { return std::ranges::find (listeners, listener) != listeners.end(); }

    std::vector<Listener*> listeners;
};
} // namespace orv
