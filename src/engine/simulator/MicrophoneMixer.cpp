/*
 * Collects what the capsules hear in one buffer each and mixes these to stereo through a pair of
 * gain ramps per capsule. A changed frame sets the number of buffers and ramps; a parameter change
 * only moves the ramps' targets. In each block the buffers are cleared, filled by others and then
 * added to the output.
 */
#include "engine/simulator/MicrophoneMixer.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/PanLaw.h"
#include "engine/room/MicrophoneMixerParameters.h"

namespace orv
{
MicrophoneMixer::MicrophoneMixer (InstanceGroupList& groups)
    : AsyncParameterListener ({ parameters::microphoneMixer }),
      group (groups, *this)
{
}

void MicrophoneMixer::reset()
{
    for (auto& channel : channels)
        std::ranges::for_each (channel, &GainRamp::jumpToTarget);
}

void MicrophoneMixer::renderFrameChanged (const RenderFrame& frame)
{
    const auto numCapsules = static_cast<size_t> (frame.routing.getNumCapsules());

    GainRamp ramp;
    ramp.prepare (getConfiguration().sampleRate);
    channels.assign (numCapsules, { ramp, ramp });
    capsuleBuffers.assign (numCapsules, AlignedFloatVector (static_cast<size_t> (getConfiguration().blockSize)));

    group.follow (frame.groupId);
    // The ramps are new, so their targets are set here without waiting for a parameter to change.
    handleAsyncParameterChange();
}

void MicrophoneMixer::handleAsyncParameterChange()
{
    const auto mixer = MicrophoneMixerParameters::fromVar (group.getStore().getValue (parameters::microphoneMixer));

    for (int index = 0; auto& [left, right] : channels)
    {
        const auto strip = mixer.getChannel (index);
        const auto levelDb = std::min (double { strip.levelDb }, parameters::levelRange.maximum);
        // The index moves on here, after the strip was read with it. An inaudible strip gets 0; an
        // audible one at -20 dB gets 0.1 before panning.
        const auto gain = mixer.isAudible (index++) ? decibelsToGain (levelDb) : 0.0f;

        left.setTarget (gain * panLaw.getChannelGain (0, strip.pan));
        right.setTarget (gain * panLaw.getChannelGain (1, strip.pan));
    }
}

void MicrophoneMixer::clearCapsuleBuffers (int numSamples)
{
    for (auto& buffer : capsuleBuffers)
        std::fill_n (buffer.data(), numSamples, 0.0f);
}

void MicrophoneMixer::skipSilence (int numSamples)
{
    for (auto& channel : channels)
        for (auto& ramp : channel)
            ramp.takeBlock (numSamples);
}

void MicrophoneMixer::addToOutput (juce::AudioBuffer<float>& output, int numSamples)
{
    // Side 0 is left and 1 is right, so the output needs two channels.
    for (size_t capsule = 0; capsule < channels.size(); ++capsule)
        for (int side = 0; auto& ramp : channels[capsule])
            ramp.addScaled (output.getWritePointer (side++), capsuleBuffers[capsule].data(), numSamples);
}
} // namespace orv
