#pragma once

#include "core/OrderedListeners.h"
#include "core/instances/SortedPluginInstanceList.h"

namespace orv
{
/** The registry as one editor sees it: a copy that changes only on the message thread, between its other messages.

    Whatever thread the host deletes an instance on, the PluginInstance stays valid for the editor until this view's
    listeners have been told. They are told in the order in which they were added. Message thread only.
*/
class InstanceListView final : private PluginInstanceDatabase::Listener, private juce::AsyncUpdater
{
public:
    explicit InstanceListView (SortedPluginInstanceList&);
    ~InstanceListView() override;

    int getNumPluginInstances() const { return static_cast<int> (instances.size()); }

    /** Null outside the list. */
    PluginInstance* getPluginInstance (int index) const;

    /** -1 for one that is not listed. */
    int indexOf (const PluginInstance*) const;

    const std::vector<std::shared_ptr<PluginInstance>>& getInstances() const { return instances; }

    void addListener (PluginInstanceDatabase::Listener& listener) { listeners.add (listener); }
    void removeListener (PluginInstanceDatabase::Listener& listener) { listeners.remove (listener); }

private:
    void instanceAdded (PluginInstance*) override { triggerAsyncUpdate(); }
    void instanceRemoved (PluginInstance*) override { triggerAsyncUpdate(); }
    void instanceOrderChanged() override;
    void handleAsyncUpdate() override;

    SortedPluginInstanceList& registry;
    std::vector<std::shared_ptr<PluginInstance>> instances;
    std::atomic<bool> orderChanged { false };
    OrderedListeners<PluginInstanceDatabase::Listener> listeners;
};
} // namespace orv
