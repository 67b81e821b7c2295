#pragma once

#include "core/parameters/HostProcessorHandle.h"
#include "core/threads/OnDemandThread.h"
#include "engine/dsp/AudioProcessingComponent.h"

#include <optional>

namespace orv
{
/** Holds an instance's audio processing, and sees to it that no block and no timer ever meets it half prepared.

    The processor installs a component, initialises the path whenever the host announces a configuration, and hands it
    the blocks. Locks are taken in this order: the path's, the processor's callback lock, the control lock.
*/
class AudioSignalPath
{
public:
    explicit AudioSignalPath (HostProcessorHandle&);

    /** While no block can come: as the processor is built or destroyed. Null deletes the component. */
    void setComponent (std::unique_ptr<AudioProcessingComponent>);

    /** Prepares the component, unless it can play this configuration already, and resets it. Not within a block. */
    void initialise (const PlaybackConfiguration&);

    /** Has the initialisation thread prepare the component, if it needs it. Any thread, even within a block. */
    void initialiseAsync (const PlaybackConfiguration&);

    /** Waits for the initialisation thread, and starts it no more. Not under the control lock, which it needs. */
    void finishInitialising() { initializationThread.finish(); }

    /** Not within a block. */
    void reset();

    /** What the component is prepared for. Within a block, or under the control lock. */
    const PlaybackConfiguration& getConfiguration() const { return configuration; }

    /** Live: a block of at most the prepared size, in place. */
    void process (juce::AudioBuffer<float>&);

    /** A block of any size from a host that is rendering faster than the timers tick. */
    void processOffline (juce::AudioBuffer<float>&);

    /** The next offline block is to sound as the stores say, rather than glide there. */
    void startAfreshOffline() { offlineStartsAfresh.store (true, std::memory_order_relaxed); }

private:
    /** "AudioPath Initialization": prepares the path again for the configuration last asked for, then ends. */
    class InitializationThread final : public OnDemandThread
    {
    public:
        explicit InitializationThread (AudioSignalPath& owner)
            : OnDemandThread ("AudioPath Initialization", [&owner] { owner.initialiseAsRequested(); })
        {
        }
    };

    template <typename Function>
    void whileSuspended (Function&&);

    void prepareComponent();
    void initialiseAsRequested();
    std::optional<PlaybackConfiguration> takeRequest();

    HostProcessorHandle& host;
    std::unique_ptr<AudioProcessingComponent> component;
    PlaybackConfiguration configuration;
    std::atomic<bool> offlineStartsAfresh { true };

    juce::CriticalSection pathLock, requestLock;
    std::optional<PlaybackConfiguration> request;
    InitializationThread initializationThread { *this };
};
} // namespace orv
