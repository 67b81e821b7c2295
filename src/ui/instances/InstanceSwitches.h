#pragma once

#include "ui/widgets/OrvButtons.h"

namespace orv
{
/** The on/off, solo and mute keys, for one instance or for all of them. Their parent places and connects them. */
struct InstanceSwitches
{
    /** The keys overlap by the width of their shadow. */
    static constexpr int keyPitch = 25;

    explicit InstanceSwitches (juce::Component& parent)
    {
        onOff.setTitle ("On");
        solo.setButtonText ("S");
        mute.setButtonText ("M");

        for (auto* key : std::initializer_list<juce::Button*> { &onOff, &solo, &mute })
        {
            key->setClickingTogglesState (true);
            key->setWantsKeyboardFocus (false); // Return renames an instance; it must not mute one.
            parent.addAndMakeVisible (key);
        }
    }

    OrvOnOffButton onOff;
    OrvSoloButton solo;
    OrvMuteButton mute;
};
} // namespace orv
