#pragma once

#include "plugin/ServerBasedAudioProcessor.h"

namespace orv
{
/** The plug-in: the two layers below it, with the room simulation for a signal path and the shared editor. */
class OrvAudioProcessor final : public ServerBasedAudioProcessor
{
public:
    /** Any thread. */
    static std::unique_ptr<OrvAudioProcessor> create();

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

private:
    OrvAudioProcessor();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvAudioProcessor)
};
} // namespace orv
