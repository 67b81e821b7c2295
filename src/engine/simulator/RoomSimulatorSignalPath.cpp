/*
 * Runs the blocks of the room simulator in turn and shapes them from frames. A changed frame goes
 * to each block, after which the router's rings are sized, the levels set and everything reset; an
 * updated frame only passes on new targets. The levels come from the instance's own store and the
 * group's dry-wet balance. The total memory is measured anew after each rebuild, for whoever
 * decides when silence can be skipped.
 */
#include "engine/simulator/RoomSimulatorSignalPath.h"

#include "engine/dsp/Decibels.h"

namespace orv
{
namespace
{
/** Towards either end of "Global Dry Wet" the reflections get up to this much, to make up for what is taken away. */
constexpr double dryWetCompensationDb = 3.0;
} // namespace

RoomSimulatorSignalPath::RoomSimulatorSignalPath (ParameterStore& storeToUse, InstanceGroupList& groups)
    : AsyncParameterListener ({ parameters::groupId, parameters::directSignalLevel, parameters::earlyReflectionsLevel,
                                parameters::globalDryWet }),
      store (storeToUse),
      group (groups, *this),
      mixer (groups)
{
    // Lists each block twice, once as an audio component and once as a receiver of frames. Frames
    // reach the blocks in the order given here.
    const auto add = [this] (auto&... blocks)
    {
        (members.add (blocks), ...);
        renderComponents = { &blocks... };
    };

    add (airAbsorption, router, earlyReflections, directSignal, mixer);
    listenTo (store);
}

void RoomSimulatorSignalPath::prepare()
{
    members.setConfigurationAll (getConfiguration());
    members.prepareAll();
    measureMemory();
}

void RoomSimulatorSignalPath::catchUp()
{
    deliverPendingChange();
    members.catchUpAll();
}

void RoomSimulatorSignalPath::process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output,
                                       int numSamples)
{
    // The reflections are added to what these buffers hold, so the last block has to be gone
    // first.
    mixer.clearCapsuleBuffers (numSamples);

    airAbsorption.process (input, input, numSamples);
    const auto routed = router.route (input, numSamples);

    // The reflections come first: the direct signal overwrites the output, which may be the input.
    earlyReflections.addToCapsules (routed, mixer.getCapsuleBuffers(), numSamples);
    directSignal.getGenerator().process (input, routed, mixer.getCapsuleBuffers(), output, numSamples);

    mixer.addToOutput (output, numSamples);
}

void RoomSimulatorSignalPath::skipSilence (int numSamples)
{
    airAbsorption.skipSilence (numSamples);
    earlyReflections.skipSilence (numSamples);
    directSignal.getGenerator().skipSilence (numSamples);
    mixer.skipSilence (numSamples);
}

void RoomSimulatorSignalPath::measureMemory()
{
    // A sum, not the longest, because the blocks follow each other: the router's rings only begin
    // to empty when the air absorption has run out. With 100, 4000 and 500 samples, silence has to
    // last 4600.
    const auto memory =
        airAbsorption.getMemorySamples() + router.getMemorySamples() + earlyReflections.getMemorySamples();
    memorySamples.store (memory, std::memory_order_relaxed);
}

void RoomSimulatorSignalPath::renderFrameChanged (const RenderFrame& frame)
{
    for (auto* component : renderComponents)
        component->renderFrameChanged (frame);

    // Only now do both readers know their delays from the frame, and the router has dropped its
    // old rings. The longer delay serves both.
    router.prepareHistories (
        std::max (earlyReflections.getLongestSharedDelay(), directSignal.getGenerator().getLongestSharedDelay()));
    handleAsyncParameterChange();
    reset();
    measureMemory();
}

void RoomSimulatorSignalPath::renderFrameUpdated (const RenderFrame& frame)
{
    for (auto* component : renderComponents)
        component->renderFrameUpdated (frame);
}

void RoomSimulatorSignalPath::handleAsyncParameterChange()
{
    // Follow the group first, as the balance below is read from its store.
    group.follow (store.getInt (parameters::groupId));

    // From -1, only direct sound, to 1, only reflections.
    const auto wetness = group.getStore().getLimited (parameters::globalDryWet, -100.0, 100.0) / 100.0;
    // At 50 the wetness is 0.5: direct sound is halved, reflections stay whole and gain 1.5 dB. At
    // -50 the direct sound stays whole, and the reflections are halved before their 1.5 dB.
    const auto directShare = static_cast<float> (std::min (1.0 - wetness, 1.0));
    const auto reflectedShare = static_cast<float> (std::min (1.0 + wetness, 1.0));
    const auto compensation = decibelsToGain (dryWetCompensationDb * std::abs (wetness));

    directSignal.getGenerator().setLevel (decibelsToGain (store.getLimited (parameters::directSignalLevel))
                                          * directShare);
    earlyReflections.setLevel (decibelsToGain (store.getLimited (parameters::earlyReflectionsLevel)) * reflectedShare
                               * compensation);
}
} // namespace orv
