#include "ui/instances/OrvListGlobalControls.h"

namespace orv
{
OrvListGlobalControls::OrvListGlobalControls (InstanceListView& instancesToShow) : instances (instancesToShow)
{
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

void OrvListGlobalControls::showValues()
{
    switches.show (
        [this] (const ParameterDescriptor& parameter, bool value)
        {
            return std::ranges::any_of (instances.getInstances(), [&] (const auto& instance)
                                        { return instance->getParameterStore().getBool (parameter) == value; });
        });
}

void OrvListGlobalControls::resized()
{
    switches.onOff.setTopLeftPosition (0, 0);
    switches.mute.setTopRightPosition (getWidth(), 0);
    switches.solo.setTopLeftPosition (switches.mute.getX() - InstanceSwitches::keyPitch, 0);
}
} // namespace orv
