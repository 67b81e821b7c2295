#include "ui/widgets/Attachments.h"

#include "ui/widgets/Sliders.h"

namespace orv
{
HostFaderAttachment::HostFaderAttachment (juce::Slider& faderToUse, ParameterStore& storeToUse,
                                          const ParameterDescriptor& parameterToUse)
    : fader (faderToUse),
      store (storeToUse),
      parameter (parameterToUse)
{
    SliderScale::of (parameter).applyTo (fader);
    fader.setScrollWheelEnabled (false);
    fader.addListener (this);
    show();
}

HostFaderAttachment::~HostFaderAttachment()
{
    fader.removeListener (this);
    setGesture (false);
}

void HostFaderAttachment::show()
{
    fader.setValue (store.getLimited (parameter), juce::dontSendNotification);
}

void HostFaderAttachment::setGesture (bool shouldBeUnderWay)
{
    if (std::exchange (gestureUnderWay, shouldBeUnderWay) == shouldBeUnderWay)
        return;

    if (shouldBeUnderWay)
        store.beginChangeGesture (parameter);
    else
        store.endChangeGesture (parameter);
}

void HostFaderAttachment::sliderValueChanged (juce::Slider*)
{
    store.setValueNotifyingHost (parameter, fader.getValue());
}

//======================================================================================================================
SwitchAttachment::SwitchAttachment (juce::Button& buttonToUse, ParameterStore& storeToUse,
                                    const ParameterDescriptor& parameterToUse, OnWhen onWhen)
    : SwitchAttachment (buttonToUse, storeToUse, parameterToUse, Access(), onWhen)
{
}

SwitchAttachment::SwitchAttachment (juce::Button& buttonToUse, ParameterStore& storeToUse,
                                    const ParameterDescriptor& parameterToUse, Access accessToUse, OnWhen onWhen)
    : button (buttonToUse),
      store (storeToUse),
      parameter (parameterToUse),
      access (std::move (accessToUse)),
      inverted (onWhen == OnWhen::cleared)
{
    button.setClickingTogglesState (true);
    button.addListener (this);
    show();
}

SwitchAttachment::~SwitchAttachment()
{
    button.removeListener (this);
}

void SwitchAttachment::show()
{
    button.setToggleState (access.read (store.getValue (parameter)) != inverted, juce::dontSendNotification);
}

void SwitchAttachment::buttonClicked (juce::Button*)
{
    if (beforeWrite)
        beforeWrite();

    store.setValue (parameter, access.replace (store.getValue (parameter), button.getToggleState() != inverted));
}
} // namespace orv
