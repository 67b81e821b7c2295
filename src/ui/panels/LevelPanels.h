/*
 * Declares the panels that tie an instance's level faders and switches to its parameters. A shared
 * base owns the controls that the sound parts have in common and leaves one option button for its
 * subclasses to attach. Members are declared in the order in which they depend on each other:
 * controls first, then what refers to them, so that destruction takes the attachments away before
 * their controls.
 */
#pragma once

#include "core/metering/Levels.h"
#include "engine/room/RoomSimulatorSetup.h"
#include "ui/instances/PluginInstanceComponent.h"
#include "ui/panels/LevelMeterComponent.h"
#include "ui/widgets/Attachments.h"
#include "ui/widgets/OrvButtons.h"
#include "ui/widgets/Sliders.h"

namespace orv
{
/** The panel for one part of an instance's sound: its on/off button, its level and one option. */
class SoundPartControls : public PluginInstanceComponent
{
public:
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    // The member pointer picks one flag inside the roomSimulatorSetup parameter, so panels with
    // different flags can share that parameter.
    SoundPartControls (PluginInstance&, const char* title, bool RoomSimulatorSetup::*isOn,
                       const ParameterDescriptor& levelParameter, const char* optionName);

    OrvToggleButton option; ///< For the subclass to attach.

private:
    OrvOnOffButton onOff;
    LevelFader level;
    SwitchAttachment onOffAttachment;
    HostFaderAttachment levelAttachment;
};

class DirectSignalControls final : public SoundPartControls
{
public:
    explicit DirectSignalControls (PluginInstance&);

private:
    // The base class is complete by now, so its option button and store can be used here. This
    // option is a second flag in the parameter that the on/off button also edits.
    SwitchAttachment positionAttachment { option, store, parameters::roomSimulatorSetup,
                                          &RoomSimulatorSetup::directSignalPositioned };
};

class EarlyReflectionControls final : public SoundPartControls
{
public:
    explicit EarlyReflectionControls (PluginInstance&);

private:
    // Unlike the position option, this one has a parameter of its own.
    SwitchAttachment diffuseAttachment { option, store, parameters::removeTransients };
};

/** "OUTPUT": an instance's output gain and its two peak meters. */
class OutputControls final : public PluginInstanceComponent
{
public:
    explicit OutputControls (PluginInstance&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class LevelUpdater final : public LevelListener
    {
    public:
        explicit LevelUpdater (OutputControls& panelToFeed) : panel (panelToFeed) {}

    private:
        void levelsChanged() override;

        OutputControls& panel;
    };

    LevelFader level;
    LevelMeterComponent leftMeter, rightMeter;
    HostFaderAttachment levelAttachment { level, store, parameters::outputGain };
    // Last, because it refers to the meters: it is created after them and destroyed before them.
    LevelUpdater updater { *this };
};
} // namespace orv
