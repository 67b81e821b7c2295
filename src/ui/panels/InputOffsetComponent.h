#pragma once

#include "ui/instances/PluginInstanceComponent.h"
#include "ui/widgets/Attachments.h"
#include "ui/widgets/OrvButtons.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** "INPUT OFFSET": evens out the level and the timing of an instance's two input channels, by hand or by measuring. */
class InputOffsetComponent final : public PluginInstanceComponent
{
public:
    explicit InputOffsetComponent (PluginInstance&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** A sine law gives half of the travel to the middle third of the range, where real offsets lie. */
    class DelayOffsetSlider final : public OrvHorizontalFader
    {
    public:
        double proportionOfLengthToValue (double proportion) override;
        double valueToProportionOfLength (double milliseconds) override;
    };

    class BlinkingButton final : public OrvToggleButton
    {
    public:
        /** Leaves a blinking that is under way undisturbed. */
        void setBlinking (bool shouldBlink);

    private:
        static constexpr std::chrono::milliseconds blinkInterval { 400 };

        ControlTimer timer { blinkInterval,
                             [this] { setToggleState (! getToggleState(), juce::dontSendNotification); } };
    };

    void endPrelistenIfBypassed();

    OrvOnOffButton onOff;
    OrvHorizontalFader gain;
    DelayOffsetSlider delay;
    OrvToggleButton prelisten;
    BlinkingButton autoDetect;

    SwitchAttachment onOffAttachment { onOff, store, parameters::inputOffsetBypass, SwitchAttachment::OnWhen::cleared };
    SwitchAttachment prelistenAttachment { prelisten, store, parameters::inputOffsetPrelisten };
    HostFaderAttachment gainAttachment { gain, store, parameters::gainOffset };
    HostFaderAttachment delayAttachment { delay, store, parameters::delayOffset };

    // The detector has no other way of reporting than to write its result.
    ParameterWatcher resultWatcher { store,
                                     { parameters::gainOffset, parameters::delayOffset, parameters::inputOffsetBypass,
                                       parameters::inputOffsetPrelisten },
                                     [this] { autoDetect.setBlinking (false); } };
};
} // namespace orv
