#pragma once

#include "core/PlaybackConfiguration.h"
#include "core/parameters/HostProcessorHandle.h"
#include "core/parameters/ParameterStore.h"
#include "core/presets/PresetManager.h"

namespace orv
{
/** One instance of the plug-in as the registry and the editors see it: everything but its audio.

    It is shared, because a host may delete a processor on any thread while an editor is showing it. The editor then
    keeps this part until it has taken its controls down.
*/
class PluginInstance final : private ParameterListener
{
public:
    /** Positions that ask for a place in the list rather than name one. */
    static constexpr int atEnd = -1, atFront = -2;

    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The store's "PositionIndex" may differ from getPositionIndex(). */
        virtual void positionIndexChanged (PluginInstance*) = 0;
        virtual void positionIndexRestored (PluginInstance*, int savedPosition) = 0;
    };

    explicit PluginInstance (juce::AudioProcessor&);
    ~PluginInstance() override;

    ParameterStore& getParameterStore() { return store; }
    HostProcessorHandle& getProcessorHandle() { return handle; }
    PresetManager& getPresetManager() { return presetManager; }

    /** The position by which the list is sorted. Positions rise along the list, with gaps. */
    int getPositionIndex() const { return position; }

    /** With Notify::listeners this moves the instance in the list; without, it is the list that has moved it. */
    void setPositionIndex (int newPosition, Notify = Notify::listeners);
    void restorePositionIndex (int savedPosition);

    void setList (Listener* newList) { list = newList; }

private:
    void parameterChanged() override;

    HostProcessorHandle handle;
    ParameterStore store { parameters::ofInstance, &handle };
    PresetManager presetManager { store };
    std::atomic<Listener*> list { nullptr };
    std::atomic<int> position { atEnd };
};
} // namespace orv
