#pragma once

#include "engine/dsp/SilenceCrossFadeBypasser.h"
#include "engine/simulator/RenderFrameManager.h"
#include "engine/simulator/RoomSimulatorSignalPath.h"

namespace orv
{
/** Turns an instance's stereo input into what its group's microphones hear of it. A change takes this road:

    1. The SoundSourceManager searches the paths from the sources to the capsules, and parks a RenderFrame.
    2. The RenderFrameManager hands the frame over, after a fade to silence if it differs in structure.
    3. The blocks of the RoomSimulatorSignalPath take their gains, delays and taps from it.

    It is silent until the first frame has arrived.
*/
class RoomSimulator final : public AudioProcessingComponent, private RenderListener
{
public:
    RoomSimulator (ParameterStore&, InstanceGroupList&);

    void prepare() override;
    void reset() override;
    void catchUp() override;

    /** Uses the input as working space. */
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;

    /** In place of process() for a block of silence, once the input has been silent for getMemorySamples(). The
        output is left to the caller to clear.
    */
    void skipSilence (int numSamples);

    /** Any thread. */
    int getMemorySamples() const { return signalPath.getMemorySamples(); }

private:
    bool needsSilentSwap (const RenderFrame& next, const std::optional<RenderFrame>& current) const override;
    void setSilenced (bool silenced) override { fade.setSilent (silenced); }
    void resetWhileSilent() override;
    bool isSilent() const override { return fade.isSilent(); }
    void applyFrameChange (const RenderFrame& frame) override { signalPath.renderFrameChanged (frame); }
    void applyFrameUpdate (const RenderFrame& frame) override { signalPath.renderFrameUpdated (frame); }

    SoundSourceManager sourceManager;
    RenderFrameManager frameManager { sourceManager, *this };
    SilenceCrossFadeBypasser fade;
    RoomSimulatorSignalPath signalPath;
    juce::SpinLock blockLock; ///< Held for each block. Others only try it, and for a few instructions.
};
} // namespace orv
