/*
 * Drives the three keys that act on all instances at once. A click writes one parameter to each
 * instance's store. The watcher hears writes to those stores, wherever they come from, and has
 * showValues() work out all three keys afresh, as adding or removing an instance does. The keys
 * hold nothing of their own: what they show is derived from the stores.
 */
#include "ui/instances/OrvListGlobalControls.h"

namespace orv
{
OrvListGlobalControls::OrvListGlobalControls (InstanceListView& instancesToShow) : instances (instancesToShow)
{
    // This key is lit for "on", which is bypass being false, so the state is inverted here and
    // showValues() looks for false.
    switches.onOff.onClick = [this] { setOnAllInstances (parameters::bypass, ! switches.onOff.getToggleState()); };
    switches.solo.onClick = [this] { setOnAllInstances (parameters::solo, switches.solo.getToggleState()); };
    switches.mute.onClick = [this] { setOnAllInstances (parameters::mute, switches.mute.getToggleState()); };

    for (const auto& instance : instances.getInstances())
        watcher.listenTo (instance->getParameterStore());

    instances.addListener (*this);
    showValues();
}

OrvListGlobalControls::~OrvListGlobalControls()
{
    instances.removeListener (*this);
}

void OrvListGlobalControls::instanceAdded (PluginInstance* instance)
{
    watcher.listenTo (instance->getParameterStore());
    showValues();
}

void OrvListGlobalControls::instanceRemoved (PluginInstance* instance)
{
    watcher.stopListeningTo (instance->getParameterStore());
    showValues();
}

void OrvListGlobalControls::setOnAllInstances (const ParameterDescriptor& parameter, bool value)
{
    for (const auto& instance : instances.getInstances())
        instance->getParameterStore().setValue (parameter, value);
}

bool OrvListGlobalControls::isSetOnAnyInstance (const ParameterDescriptor& parameter, bool value) const
{
    // With no instances this is false, so all three keys are dark. With solo at false, true, false
    // in three rows it is true, and the key is lit.
    return std::ranges::any_of (instances.getInstances(), [&] (const auto& instance)
                                { return instance->getParameterStore().getBool (parameter) == value; });
}

void OrvListGlobalControls::showValues()
{
    // With a notification, JUCE would run onClick here, and one row's solo would be written to all
    // rows.
    switches.onOff.setToggleState (isSetOnAnyInstance (parameters::bypass, false), juce::dontSendNotification);
    switches.solo.setToggleState (isSetOnAnyInstance (parameters::solo, true), juce::dontSendNotification);
    switches.mute.setToggleState (isSetOnAnyInstance (parameters::mute, true), juce::dontSendNotification);
}

void OrvListGlobalControls::resized()
{
    switches.onOff.setTopLeftPosition (0, 0);
    switches.mute.setTopRightPosition (getWidth(), 0);
    // Placed from the mute key's left edge, so the mute key has to be positioned first.
    switches.solo.setTopLeftPosition (switches.mute.getX() - InstanceSwitches::keyPitch, 0);
}
} // namespace orv
