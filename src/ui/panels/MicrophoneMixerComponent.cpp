/*
 * Shows the selected group's mixer as a row of strips and writes the user's changes back. The
 * store holds the truth: when the watcher reports a change, updateChannels() matches the number of
 * strips to the channels and sets their controls silently. In the other direction a strip calls
 * back with its index, and channelChanged() replaces that one channel in a freshly read mixer
 * before storing the whole.
 */
#include "ui/panels/MicrophoneMixerComponent.h"

#include "ui/panels/Captions.h"

namespace orv
{
MixerChannelComponent::MixerChannelComponent (const std::function<void()>& onChange)
{
    addNamedChildren (*this, { { pan, "PAN" }, { gain, "GAIN" }, { solo, "SOLO" }, { mute, "MUTE" } });

    solo.setButtonText ("S");
    // Without this a click would leave the toggle state alone, and getChannelParameters() reads
    // that state.
    solo.setClickingTogglesState (true);
    mute.setButtonText ("M");
    mute.setClickingTogglesState (true);
    solo.onClick = mute.onClick = pan.onValueChange = gain.onValueChange = onChange;
}

// Sends no notifications; otherwise showing a stored value would call onChange and write it back.
void MixerChannelComponent::setChannelParameters (const MicrophoneMixerChannelParameters& channel)
{
    gain.setValue (channel.levelDb, juce::dontSendNotification);
    // The store keeps the pan from 0 to 1, the knob from -100 to 100: 0.25 becomes -50, and
    // getChannelParameters() turns it back into 0.25.
    pan.setValue (juce::jmap (double (channel.pan), pan.getMinimum(), pan.getMaximum()), juce::dontSendNotification);
    solo.setToggleState (channel.solo, juce::dontSendNotification);
    mute.setToggleState (channel.mute, juce::dontSendNotification);
}

MicrophoneMixerChannelParameters MixerChannelComponent::getChannelParameters() const
{
    return { .levelDb = float (gain.getValue()),
             .pan = float (juce::jmap (pan.getValue(), pan.getMinimum(), pan.getMaximum(), 0.0, 1.0)),
             .solo = solo.getToggleState(),
             .mute = mute.getToggleState() };
}

void MixerChannelComponent::resized()
{
    // Stacked from the bottom up, each row placed from the one below it. At a width of 60 the
    // buttons start at 5 and 30.
    constexpr int gap = 3, buttonPitch = 25;

    gain.setBounds (0, getHeight() - gap - gain.getHeight(), getWidth(), gain.getHeight());
    pan.setTopLeftPosition (0, gain.getY() - gap - pan.getHeight());
    solo.setTopLeftPosition (getWidth() / 2 - buttonPitch, pan.getY() - 27);
    mute.setTopLeftPosition (solo.getPosition().translated (buttonPitch, 0));
}

void MixerChannelComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
    g.fillAll (colours::black (0.1f));
}

//======================================================================================================================
MicrophoneMixerComponent::MicrophoneMixerComponent (UserInterfaceGroupManager& manager)
    : group (manager, { parameters::microphoneMixer }, [this] { updateChannels(); })
{
    updateChannels();
}

MicrophoneMixerParameters MicrophoneMixerComponent::readMixer() const
{
    return MicrophoneMixerParameters::fromVar (group.getStore().getValue (parameters::microphoneMixer));
}

void MicrophoneMixerComponent::updateChannels()
{
    const auto channels = readMixer().channels;
    const auto previousCount = strips.size();
    // Grows and shrinks at the end, so a surviving strip keeps its index, which its callback has
    // captured. Going from 2 to 5 channels leaves three null entries for the loop to fill; going
    // back destroys the last three strips, which also takes them off this component.
    strips.resize (channels.size());

    for (size_t index = 0; index < strips.size(); ++index)
    {
        auto& strip = strips[index];

        if (strip == nullptr)
        {
            strip = std::make_unique<MixerChannelComponent> ([this, index] { channelChanged (index); });
            addAndMakeVisible (*strip);
            strip->sendLookAndFeelChange(); // Its value box was made before it had the editor's look.
        }

        strip->setChannelParameters (channels[index]);
    }

    if (strips.size() != previousCount)
    {
        // The component's own size has not changed, so nothing else would call this. The row is
        // centred, so a new count moves the existing strips too.
        resized();
        repaint();
    }
}

void MicrophoneMixerComponent::channelChanged (size_t index)
{
    // The other channels are taken from the store, which may be a tick ahead of their strips.
    if (auto mixer = readMixer(); index < mixer.channels.size())
    {
        // The mixer may have fewer channels than there are strips until these are updated; a
        // change to a strip beyond its end is dropped.
        mixer.channels[index] = strips[index]->getChannelParameters();
        group.getStore().setValue (parameters::microphoneMixer, mixer.toVar());
    }
}

// Used for both layout and painting, so that the frame fits the strips. Four strips take 240
// pixels in the middle.
juce::Rectangle<int> MicrophoneMixerComponent::getStripArea() const
{
    const auto area = getLocalBounds().withTrimmedTop (globalTitleHeight);
    return area.withSizeKeepingCentre (int (strips.size()) * MixerChannelComponent::width, area.getHeight());
}

void MicrophoneMixerComponent::resized()
{
    auto area = getStripArea();

    for (auto& strip : strips)
        strip->setBounds (area.removeFromLeft (MixerChannelComponent::width));
}

void MicrophoneMixerComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, "MIC MIXER", getLocalBounds(), false);
    // One pixel larger on each side, because the strips are painted over their parent and would
    // cover the frame.
    OrvLookAndFeel::drawDeepInset (g, getStripArea().expanded (1));
}
} // namespace orv
