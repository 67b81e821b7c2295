/*
 * Lays out and paints the input offset panel of one plugin instance, with its gain and delay
 * faders, switch and two lamp buttons. Attachments link controls to the store, and their
 * beforeWrite hook ends prelistening while the offset is off. Auto-detect starts the signal
 * listeners and blinks.
 */
#include "ui/panels/InputOffsetComponent.h"

#include "core/threads/ControlLock.h"
#include "ui/panels/Captions.h"

#include <numbers>

namespace orv
{
namespace
{
// Maps the largest delay to a quarter turn, where the sine reaches 1. The two functions below rely
// on a range that is symmetrical about 0.
constexpr double radiansPerMillisecond = std::numbers::pi / 2 / parameters::delayOffset.getMaximum();
} // namespace

// Gives finer control near 0 than at the ends. Half way along is 0, and three quarters is asin
// (0.5), a third of the maximum rather than half. The proportion must lie within 0 to 1.
double InputOffsetComponent::DelayOffsetSlider::proportionOfLengthToValue (double proportion)
{
    return std::asin (2 * proportion - 1) / radiansPerMillisecond;
}

double InputOffsetComponent::DelayOffsetSlider::valueToProportionOfLength (double milliseconds)
{
    return (std::sin (milliseconds * radiansPerMillisecond) + 1) / 2;
}

void InputOffsetComponent::BlinkingButton::setBlinking (bool shouldBlink)
{
    // A repeated call must not restart the timer or disturb the lamp in mid-blink.
    if (shouldBlink == timer.isRunning())
        return;

    // Lights the lamp at once on starting, and leaves it dark on stopping, whichever phase it was
    // in.
    setToggleState (shouldBlink, juce::dontSendNotification);

    if (shouldBlink)
        timer.start();
    else
        timer.stop();
}

//======================================================================================================================
InputOffsetComponent::InputOffsetComponent (PluginInstance& instanceToShow) : PluginInstanceComponent (instanceToShow)
{
    addNamedChildren (*this, { { onOff, "ON" },
                               { gain, "GAIN" },
                               { delay, "DELAY" },
                               { prelisten, "PRELISTEN" },
                               { autoDetect, "AUTO-DETECT" } });

    onOffAttachment.beforeWrite = prelistenAttachment.beforeWrite = [this] { endPrelistenIfBypassed(); };

    autoDetect.onClick = [this]
    {
        // An edit from just before the click is not the result.
        const ScopedControlLock lock;
        resultWatcher.deliverPendingChange();

        // Started under the same lock, after the old change has been delivered.
        store.getMeteringRegistry().startSignalListeners();
        autoDetect.setBlinking (true);
    };
}

void InputOffsetComponent::endPrelistenIfBypassed()
{
    if (onOff.getToggleState())
        return;

    // Silent, because this also runs before the prelisten button's own write: a click on it while
    // the offset is off is undone here first.
    prelisten.setToggleState (false, juce::dontSendNotification);

    if (store.getBool (parameters::inputOffsetPrelisten))
        store.setValue (parameters::inputOffsetPrelisten, false);
}

void InputOffsetComponent::resized()
{
    gain.setBounds (0, 54, getWidth(), gain.getHeight());
    // Placed from the gain fader's bottom, so that comes first. The gap of 28 holds the 20-pixel
    // caption that paint() puts above the fader.
    delay.setBounds (0, gain.getBottom() + 28, getWidth(), delay.getHeight());
    prelisten.setTopLeftPosition (3, delay.getBottom() + 10);
    autoDetect.setTopLeftPosition (prelisten.getPosition().translated (64, 0));
}

void InputOffsetComponent::paint (juce::Graphics& g)
{
    OrvLookAndFeel::drawPanelTitle (g, "INPUT OFFSET", getLocalBounds(), true);

    for (const auto* fader : std::initializer_list<const Component*> { &gain, &delay })
        drawCaption (g, *fader, fonts::caption(), { 0, fader->getY() - 20, getWidth(), 20 },
                     juce::Justification::centredBottom);

    // The height puts the groove between the delay fader and the lamps, which start 10 pixels
    // below it.
    OrvLookAndFeel::drawGroove (g, { getWidth(), delay.getBottom() + 8 });

    for (const auto* lamp : std::initializer_list<const Component*> { &prelisten, &autoDetect })
        drawCaption (g, *lamp, fonts::tiny(), { lamp->getRight(), lamp->getY() + 2, 80, 16 },
                     juce::Justification::centredLeft);

    OrvLookAndFeel::drawModuleBevel (g, getLocalBounds());
}
} // namespace orv
