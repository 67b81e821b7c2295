/*
 * Plays the signal path behind a fade, so that a frame of another structure is swapped in only
 * while nothing sounds. The frame manager takes frames from the source manager and calls back here
 * to fade, rebuild or update. Each audio block asks the fade for its state once and holds the
 * block lock to its end.
 */
#include "engine/simulator/RoomSimulator.h"

namespace orv
{
RoomSimulator::RoomSimulator (ParameterStore& store, InstanceGroupList& groups)
    : sourceManager (store, groups),
      signalPath (store, groups)
{
}

void RoomSimulator::prepare()
{
    fade.setConfiguration (getConfiguration());
    fade.prepare();
    signalPath.setConfiguration (getConfiguration());
    signalPath.prepare();
    sourceManager.playbackConfigurationChanged (getConfiguration());

    // The same rebuild that a first frame gets, so nothing is left at the old rate or size.
    if (const auto& frame = frameManager.getCurrentFrame())
        signalPath.renderFrameChanged (*frame);
}

void RoomSimulator::reset()
{
    fade.reset();
    signalPath.reset();
}

void RoomSimulator::catchUp()
{
    // In the order the data flows: a frame is rendered, then handed over, then the signal path
    // settles what it has pending. Any other order would leave a fresh frame waiting.
    sourceManager.catchUp();
    frameManager.catchUp();
    signalPath.catchUp();
}

void RoomSimulator::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples)
{
    using enum SilenceCrossFadeBypasser::State;
    const juce::SpinLock::ScopedLockType scope (blockLock);

    switch (fade.beginBlock())
    {
        // The signal path is not touched in this state, which leaves it free to be rebuilt.
        case silent: output.clear (0, numSamples); break;

        case fadingOut:
            signalPath.process (input, output, numSamples);
            fade.applyFade (output, numSamples);
            break;

        // On the way in it is the input that fades, or each reflection of it would begin with a step.
        case fadingIn:
        case passing:
            fade.applyFade (input, numSamples);
            signalPath.process (input, output, numSamples);
            break;
    }
}

void RoomSimulator::skipSilence (int numSamples)
{
    using enum SilenceCrossFadeBypasser::State;
    const juce::SpinLock::ScopedLockType scope (blockLock);

    switch (fade.beginBlock())
    {
        case silent: break;

        case fadingOut:
            signalPath.skipSilence (numSamples);
            fade.advanceFade (numSamples);
            break;

        case fadingIn:
        case passing:
            fade.advanceFade (numSamples);
            signalPath.skipSilence (numSamples);
            break;
    }
}

bool RoomSimulator::needsSilentSwap (const RenderFrame& next, const std::optional<RenderFrame>& current) const
{
    return ! current || ! current->hasSameStructureAs (next);
}

void RoomSimulator::resetWhileSilent()
{
    // If a block is running, nothing is forced: handOver() still finds the fade unfinished, keeps
    // its frame waiting and tries again on a later call.
    if (const juce::SpinLock::ScopedTryLockType scope (blockLock); scope.isLocked())
    {
        fade.setSilent (true);
        fade.reset();
    }
}
} // namespace orv
