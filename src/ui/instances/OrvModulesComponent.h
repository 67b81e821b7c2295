#pragma once

#include "core/instances/InstanceListView.h"
#include "engine/groups/InstanceGroup.h"
#include "ui/instances/OrvInstanceHeaderComponent.h"
#include "ui/panels/InputOffsetComponent.h"
#include "ui/panels/LevelPanels.h"
#include "ui/panels/SoundSourceSetupComponent.h"

namespace orv
{
/** One instance's header, and below it the panels in the order in which the signal passes them. */
class OrvModulesComponent final : public juce::Component
{
public:
    OrvModulesComponent (PluginInstance&, InstanceListView&, InstanceGroupList&);

    void resized() override;

private:
    OrvInstanceHeaderComponent header;
    InputOffsetComponent inputOffset;
    SoundSourceSetupComponent speakerSetup;
    DirectSignalControls directSignal;
    EarlyReflectionControls earlyReflections;
    OutputControls output;
};
} // namespace orv
