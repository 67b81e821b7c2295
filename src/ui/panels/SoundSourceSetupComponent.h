/*
 * Declares the panel for one instance's sound sources and air absorption. The controls hold only
 * what is on display, while the values live in the parameter stores. The watcher ties the two
 * together by calling show() when one of the listed parameters changes.
 */
#pragma once

#include "engine/groups/InstanceGroup.h"
#include "engine/room/AirAbsorptionSetting.h"
#include "engine/room/SoundSourceSetup.h"
#include "ui/instances/PluginInstanceComponent.h"
#include "ui/panels/PositionControls.h"
#include "ui/widgets/Attachments.h"
#include "ui/widgets/OrvButtons.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** "SPEAKER SETUP": where an instance stands in its group's room, how it radiates, and how much the air dulls it. */
class SoundSourceSetupComponent final : public PluginInstanceComponent
{
public:
    SoundSourceSetupComponent (PluginInstance&, InstanceGroupList&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class AirAbsorptionSlider final : public Knob
    {
    public:
        AirAbsorptionSlider();
        juce::String getTextFromValue (double percent) override;
    };

    void followGroup();
    void show();

    void editSetup (const std::function<void (SoundSourceSetup&)>&);
    void writePosition();
    void writeWidth();
    void writeDirectivity();
    void writeAirAbsorption();
    float getDirectivity() const;

    PositionControls position;
    // Half way up is what a double click returns to. The knob's range is not the stored one:
    // getDirectivity() converts it.
    Knob directivity { { .maximum = 1, .step = 0.01, .doubleClickValue = 0.5 }, Knob::TextBoxBelow };
    Knob pairWidth { { .maximum = 5, .step = 0.01, .unit = "m" }, Knob::TextBoxBelow };
    AirAbsorptionSlider airAbsorption;
    OrvToggleButton airSwitch;
    // Works on the same parameter as the knob, but on its "off" flag, so the button is lit while
    // that flag is cleared.
    SwitchAttachment airAttachment { airSwitch, store, parameters::airAbsorption, &AirAbsorptionSetting::off,
                                     SwitchAttachment::OnWhen::cleared };

    InstanceGroupList& groups;
    InstanceGroup* group = nullptr; ///< The instance's own, whichever is selected. Null for a damaged "Group ID".
    // Of the group's room, as of the last followGroup() that found a group.
    StageDimensions stage;
    // Declared last, so that the controls which show() fills are built before it and outlast it.
    // It starts with the instance's store, and followGroup() adds the group's, where the room is
    // read.
    ParameterWatcher watcher { store,
                               { parameters::soundSourceSetup, parameters::airAbsorption, parameters::groupId,
                                 parameters::roomId },
                               [this] { show(); } };
};
} // namespace orv
