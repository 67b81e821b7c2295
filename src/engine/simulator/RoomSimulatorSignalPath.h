#pragma once

#include "engine/simulator/DirectSignalProcessor.h"
#include "engine/simulator/EarlyReflectionEngine.h"
#include "engine/simulator/MicrophoneMixer.h"
#include "engine/simulator/OrvAirAbsorption.h"

namespace orv
{
/** The room simulator's audio:

        air absorption - router -+- early reflections -+- a buffer for each capsule - microphone mixer
                                 +--- direct signal ---+

    It takes its shape from a frame, and must not be played before renderFrameChanged() has followed prepare().
*/
class RoomSimulatorSignalPath final : public AudioProcessingComponent,
                                      public RoomRenderComponent,
                                      private AsyncParameterListener
{
public:
    RoomSimulatorSignalPath (ParameterStore&, InstanceGroupList&);

    void prepare() override;
    void process (juce::AudioBuffer<float>& input, juce::AudioBuffer<float>& output, int numSamples) override;
    void reset() override { members.resetAll(); }

    /** Audio thread. In place of process() for a block of silence, once the input has been silent for
        getMemorySamples(): every block then holds nothing but zeros, and only its ramps, fades, hand-overs and
        wandering responses move on, as process() would move them. The output is left to the caller to clear.
    */
    void skipSilence (int numSamples);

    /** How long a silence leaves nothing in any of the blocks, in samples. Any thread. */
    int getMemorySamples() const { return memorySamples.load (std::memory_order_relaxed); }
    void catchUp() override;

    void renderFrameChanged (const RenderFrame&) override;
    void renderFrameUpdated (const RenderFrame&) override;

private:
    /** Sets the levels of direct sound and reflections. */
    void handleAsyncParameterChange() override;
    void measureMemory();

    ParameterStore& store;
    GroupFollower group;

    OrvAirAbsorption airAbsorption;
    RoomSimulatorInputRouter router;
    EarlyReflectionEngine earlyReflections;
    DirectSignalProcessor directSignal;
    MicrophoneMixer mixer;

    AudioProcessingComponentList members;
    std::vector<RoomRenderComponent*> renderComponents;
    std::atomic<int> memorySamples { 0 };
};
} // namespace orv
