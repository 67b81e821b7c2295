#pragma once

#include "engine/dsp/AlignedFloatVector.h"
#include "engine/dsp/AudioProcessingComponent.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** What one entry of the routing matrix carries in this block, and where to. */
struct RoutedSignal
{
    const float* samples = nullptr;
    size_t capsule = 0;
};

using RoutedSignals = std::span<const RoutedSignal>;
using CapsuleBuffers = std::span<AlignedFloatVector>;

/** Makes the stereo input into one signal for each entry of the routing matrix. */
class RoomSimulatorInputRouter final : public AudioProcessingComponent, public RoomRenderComponent
{
public:
    void renderFrameChanged (const RenderFrame&) override;

    /** Audio thread. An entry that takes just one channel as it is points into the input. */
    RoutedSignals route (const juce::AudioBuffer<float>& input, int numSamples);

private:
    std::vector<RoutingMatrixEntry> matrix;
    std::vector<AlignedFloatVector> mixes;
    std::vector<RoutedSignal> signals;
};
} // namespace orv
