#pragma once

#include "engine/dsp/GainRamp.h"
#include "engine/groups/GroupFollower.h"
#include "engine/simulator/RoomSimulatorInputRouter.h"

namespace orv
{
/** Owns a buffer for each capsule, and mixes them to stereo as the group's "Microphone Mixer Parameters" say. */
class MicrophoneMixer final : public AudioProcessingComponent,
                              public RoomRenderComponent,
                              private AsyncParameterListener
{
public:
    explicit MicrophoneMixer (InstanceGroupList&);

    void reset() override;
    void catchUp() override { deliverPendingChange(); }
    void renderFrameChanged (const RenderFrame&) override;

    /** Audio thread: clear, let others add to the buffers, then add those to the output. */
    void clearCapsuleBuffers (int numSamples);
    CapsuleBuffers getCapsuleBuffers() { return capsuleBuffers; }
    void addToOutput (juce::AudioBuffer<float>& output, int numSamples);

    /** Audio thread, in place of addToOutput() when every capsule heard nothing: the ramps move on. */
    void skipSilence (int numSamples);

private:
    /** A capsule's gains into the left and the right output. */
    using MicrophoneMixerChannel = std::array<GainRamp, 2>;

    void handleAsyncParameterChange() override;

    GroupFollower group;
    std::vector<MicrophoneMixerChannel> channels;
    std::vector<AlignedFloatVector> capsuleBuffers;
};
} // namespace orv
