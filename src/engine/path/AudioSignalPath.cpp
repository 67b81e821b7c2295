/*
 * Prepares and resets the component while the host's processing is suspended, and passes audio
 * blocks to it. A configuration comes in directly through initialise(), or through
 * initialiseAsync(), which leaves it in request for the thread that runs initialiseAsRequested().
 * Live blocks go straight to the component, while offline blocks first bring it up to date with
 * the stores.
 */
#include "engine/path/AudioSignalPath.h"

#include "core/threads/ControlLock.h"

namespace orv
{
AudioSignalPath::AudioSignalPath (HostProcessorHandle& hostToUse) : host (hostToUse) {}

template <typename Function>
void AudioSignalPath::whileSuspended (Function&& function)
{
    const juce::ScopedLock scope (pathLock);
    host.suspendProcessing (true);

    {
        // Taken after the host has been suspended, as the lock order demands, and released before
        // processing resumes.
        const ScopedControlLock controlLock;
        function();
    }

    host.suspendProcessing (false);
}

void AudioSignalPath::setComponent (std::unique_ptr<AudioProcessingComponent> newComponent)
{
    const ScopedControlLock controlLock;
    component = std::move (newComponent);
    prepareComponent();
}

void AudioSignalPath::prepareComponent()
{
    if (component != nullptr && configuration.isValid())
    {
        component->setConfiguration (configuration);
        component->prepare();
    }
}

void AudioSignalPath::initialise (const PlaybackConfiguration& desired)
{
    whileSuspended (
        [&]
        {
            if (desired.isValid() && ! configuration.isCompatibleWith (desired))
            {
                // Whatever was asked for before is out of date.
                takeRequest();
                configuration = desired;
                prepareComponent();
            }

            if (component != nullptr)
                component->reset();

            startAfreshOffline();
        });
}

void AudioSignalPath::reset()
{
    // An empty configuration is not valid, so initialise() keeps the prepared one and only resets.
    initialise ({});
}

void AudioSignalPath::initialiseAsync (const PlaybackConfiguration& desired)
{
    {
        const juce::ScopedLock scope (requestLock);
        // Replaces a request that has not been taken yet, so the thread prepares for the newest
        // one.
        request = desired;
    }

    initializationThread.request();
}

std::optional<PlaybackConfiguration> AudioSignalPath::takeRequest()
{
    const juce::ScopedLock scope (requestLock);
    return std::exchange (request, std::nullopt);
}

void AudioSignalPath::initialiseAsRequested()
{
    // Held from taking the request until it is carried out, so that a direct initialise() cannot
    // slip in between and be undone by an older request. initialise() takes this lock again, which
    // juce::CriticalSection allows on the same thread.
    const juce::ScopedLock scope (pathLock);

    if (const auto desired = takeRequest(); desired && ! configuration.isCompatibleWith (*desired))
        initialise (*desired);
}

void AudioSignalPath::process (juce::AudioBuffer<float>& buffer)
{
    // A live block in between means that the next offline block begins with a reset.
    startAfreshOffline();

    if (component != nullptr)
        component->process (buffer, buffer, buffer.getNumSamples());
}

void AudioSignalPath::processOffline (juce::AudioBuffer<float>& buffer)
{
    if (component == nullptr || ! configuration.isValid())
        return;

    {
        const ScopedControlLock controlLock;
        component->catchUp();

        // exchange() clears the mark, so a run of offline blocks is reset once, at its first.
        if (offlineStartsAfresh.exchange (false))
            component->reset();
    }

    // In pieces: preparing for a larger block would leave a hole in the bounce.
    for (int start = 0; start < buffer.getNumSamples(); start += configuration.blockSize)
    {
        // With a blockSize of 512, 1200 samples go through as 512, 512 and 176. Each piece refers
        // to the caller's memory, so the result lands in place.
        const auto length = std::min (configuration.blockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), configuration.numOutputs, start, length);
        component->process (piece, piece, length);
    }
}
} // namespace orv
