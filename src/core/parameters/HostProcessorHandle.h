#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace orv
{
/** An instance's way to its host. It may outlive the processor, as an editor can still be showing a deleted
    instance; from detach() on, nothing reaches the host any more. Any thread.
*/
class HostProcessorHandle
{
public:
    explicit HostProcessorHandle (juce::AudioProcessor& owner) : processor (owner) {}

    /** Waits for a call to the host that is under way. */
    void detach()
    {
        const juce::ScopedLock scope (lock);
        attached = false;
    }

    /** Runs the function unless the processor has gone, and keeps the processor from going meanwhile. */
    template <typename Function>
    void whileAttached (Function&& function)
    {
        const juce::ScopedLock scope (lock);

        if (attached)
            function();
    }

    void setLatencySamples (int samples)
    {
        whileAttached ([&] { processor.setLatencySamples (samples); });
    }

    void updateHostDisplay()
    {
        whileAttached ([&] { processor.updateHostDisplay(); });
    }

    /** Waits for a running block; while suspended, the host gets silence. For the processor's own members only, and
        never under the control lock, which an offline block may be waiting for.
    */
    void suspendProcessing (bool shouldBeSuspended) { processor.suspendProcessing (shouldBeSuspended); }

    double getTailLengthSeconds() const { return 0.0; }

private:
    juce::AudioProcessor& processor;
    juce::CriticalSection lock;
    bool attached = true;
};
} // namespace orv
