#pragma once

#include "core/parameters/Parameters.h"
#include "ui/widgets/OrvButtons.h"

namespace orv
{
/** The on/off, solo and mute keys, for one instance or for all of them. Their parent places them. */
struct InstanceSwitches
{
    /** The keys overlap by the width of their shadow. */
    static constexpr int keyPitch = 25;

    using Write = std::function<void (const ParameterDescriptor&, bool)>;

    InstanceSwitches (juce::Component& parent, const Write& write)
    {
        onOff.setTitle ("On");
        solo.setButtonText ("S");
        mute.setButtonText ("M");

        onOff.onClick = [this, write] { write (parameters::bypass, ! onOff.getToggleState()); };
        solo.onClick = [this, write] { write (parameters::solo, solo.getToggleState()); };
        mute.onClick = [this, write] { write (parameters::mute, mute.getToggleState()); };

        for (auto* key : std::initializer_list<juce::Button*> { &onOff, &solo, &mute })
        {
            key->setClickingTogglesState (true);
            key->setWantsKeyboardFocus (false); // Return renames an instance; it must not mute one.
            parent.addAndMakeVisible (key);
        }
    }

    /** Lights each key for which the predicate finds its parameter at the value that the key stands for. */
    template <typename Predicate>
    void show (Predicate isSetTo)
    {
        onOff.setToggleState (isSetTo (parameters::bypass, false), juce::dontSendNotification);
        solo.setToggleState (isSetTo (parameters::solo, true), juce::dontSendNotification);
        mute.setToggleState (isSetTo (parameters::mute, true), juce::dontSendNotification);
    }

    OrvOnOffButton onOff;
    OrvSoloButton solo;
    OrvMuteButton mute;
};
} // namespace orv
