#pragma once

#include "engine/room/MicrophoneMixerParameters.h"
#include "ui/instances/SelectedGroupWatcher.h"
#include "ui/widgets/OrvButtons.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** The strip of one capsule: solo, mute, pan and level. */
class MixerChannelComponent final : public juce::Component
{
public:
    static constexpr int width = 60;

    /** The function is called when the user has changed something. */
    explicit MixerChannelComponent (const std::function<void()>& onChange);

    void setChannelParameters (const MicrophoneMixerChannelParameters&);
    MicrophoneMixerChannelParameters getChannelParameters() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    OrvSoloButton solo;
    OrvMuteButton mute;
    Knob pan { { .minimum = -100, .maximum = 100 }, Knob::NoTextBox };
    LevelFader gain;
};

/** "MIC MIXER": a strip for each channel of the selected group's mixer. */
class MicrophoneMixerComponent final : public juce::Component
{
public:
    static constexpr int height = 292;

    explicit MicrophoneMixerComponent (UserInterfaceGroupManager&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MicrophoneMixerParameters readMixer() const;
    juce::Rectangle<int> getStripArea() const;

    void updateChannels();
    void channelChanged (size_t index);

    std::vector<std::unique_ptr<MixerChannelComponent>> strips;
    SelectedGroupWatcher group;
};
} // namespace orv
