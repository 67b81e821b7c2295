#pragma once

#include "engine/simulator/RoomSimulatorInputRouter.h"

namespace orv
{
/** One way of making the direct sound. It is built for one configuration and one structure of frame. */
class DirectSignalGeneratorBase
{
public:
    virtual ~DirectSignalGeneratorBase() = default;

    /** Audio thread. Adds to the capsules what they hear, and overwrites the output with what goes past them. */
    virtual void process (const juce::AudioBuffer<float>& input, RoutedSignals, CapsuleBuffers,
                          juce::AudioBuffer<float>& output, int numSamples) = 0;

    /** Audio thread, in place of process() once the input has been silent for longer than anything it can sound. */
    virtual void skipSilence (int /*numSamples*/) {}

    /** How far back it reads the router's histories, in samples; -1 if it reads none. */
    virtual int getLongestSharedDelay() const { return -1; }

    virtual void reset() {}
    virtual void setLevel (float /*gain*/) {}
    virtual void renderFrameUpdated (const RenderFrame&) {}
};

/** Holds the generator that a frame's switches ask for: positioned, not positioned, or none. */
class DirectSignalProcessor final : public AudioProcessingComponent, public RoomRenderComponent
{
public:
    DirectSignalProcessor();

    void reset() override { generator->reset(); }
    void renderFrameChanged (const RenderFrame&) override;
    void renderFrameUpdated (const RenderFrame& frame) override { generator->renderFrameUpdated (frame); }

    DirectSignalGeneratorBase& getGenerator() { return *generator; }

private:
    std::unique_ptr<DirectSignalGeneratorBase> createGenerator (const RenderFrame&) const;

    std::unique_ptr<DirectSignalGeneratorBase> generator;
};
} // namespace orv
