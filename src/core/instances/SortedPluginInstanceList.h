#pragma once

#include "core/instances/GlobalPluginProcessor.h"
#include "core/instances/PluginInstanceDatabase.h"
#include "core/threads/ControlTimer.h"

#include <optional>

namespace orv
{
/** The registry: every instance of the process, in the order the user has given them, and what they share.

    Any thread. Listeners hear of arrivals and departures under the control lock, and of a new order under the list's
    own lock, where they must do no more than raise a flag. Components use an InstanceListView instead.
*/
class SortedPluginInstanceList final : private PluginInstance::Listener
{
public:
    using GlobalProcessorFactory = std::function<std::unique_ptr<GlobalPluginProcessor> (SortedPluginInstanceList&)>;

    /** The one registry of the process, made if there is none. It goes with the last reference, which must be
        dropped under the control lock.
    */
    static std::shared_ptr<SortedPluginInstanceList> getInstance (const GlobalProcessorFactory&);

    GlobalPluginProcessor& getGlobalProcessor() { return *globalProcessor; }

    void addInstance (std::shared_ptr<PluginInstance>);
    void removeInstance (PluginInstance&);

    /** The list as of now. */
    std::vector<std::shared_ptr<PluginInstance>> getInstances() const;

    void addListener (PluginInstanceDatabase::Listener&);
    void removeListener (PluginInstanceDatabase::Listener&);

private:
    struct Entry
    {
        std::shared_ptr<PluginInstance> instance;

        /** Where its project had it. While a project loads, instances that are still waiting for their state push
            the restored ones off their positions; this is what keeps those in order among themselves.
        */
        std::optional<int> savedPosition;
    };

    using Entries = std::vector<Entry>;

    void positionIndexChanged (PluginInstance*) override;
    void positionIndexRestored (PluginInstance*, int savedPosition) override;

    std::optional<Entry> takeOut (const PluginInstance&);
    Entries::iterator findInsertIndex (int position);
    void insertSorted (Entry, int position);
    void insertRestored (Entry, int savedPosition);
    void finishRestoring();
    void renumber();
    void sendOrderChanged();

    juce::CriticalSection lock;
    Entries entries;
    std::vector<PluginInstanceDatabase::Listener*> listeners; ///< Changed under both locks, walked under either.
    std::unique_ptr<GlobalPluginProcessor> globalProcessor;

    /** No host says when it has restored the last instance, so a long enough pause has to. */
    ControlTimer restoringTimer { std::chrono::seconds (5), [this] { finishRestoring(); } };
};
} // namespace orv
