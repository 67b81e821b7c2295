/*
 * Condenses the solo parameters of all registered instances into one flag. Registry news decides
 * which stores are listened to, and the timer of the base class turns writes into recounts.
 */
#pragma once

#include "core/OrderedListeners.h"
#include "core/instances/SortedPluginInstanceList.h"
#include "core/parameters/AsyncParameterListener.h"

namespace orv
{
/** Knows whether any instance of the process is soloed. Used, and calling back, under the control lock. */
class SoloManager final : public AsyncParameterListener, private PluginInstanceDatabase::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void soloStateChanged() = 0;
    };

    explicit SoloManager (SortedPluginInstanceList&);
    ~SoloManager() override;

    bool isAnySoloed() const { return anySoloed; }

    void addListener (Listener& listener) { listeners.add (listener); }
    void removeListener (Listener& listener) { listeners.remove (listener); }

private:
    void instanceAdded (PluginInstance*) override;
    void instanceRemoved (PluginInstance*) override;
    void handleAsyncParameterChange() override;

    SortedPluginInstanceList& registry;
    // The result of the last recount, which can trail a solo write until the next 100 ms tick.
    bool anySoloed = false;
    OrderedListeners<Listener> listeners;
};
} // namespace orv
