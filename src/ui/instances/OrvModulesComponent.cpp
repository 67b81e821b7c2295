#include "ui/instances/OrvModulesComponent.h"

namespace orv
{
namespace
{
constexpr int headerHeight = 30, panelHeight = 203;
constexpr int inputOffsetWidth = 146, speakerSetupWidth = 220, directSignalWidth = 114, earlyReflectionsWidth = 100,
              outputWidth = 96;
} // namespace

OrvModulesComponent::OrvModulesComponent (PluginInstance&, InstanceListView&, InstanceGroupList&)
{
    setSize (inputOffsetWidth + speakerSetupWidth + directSignalWidth + earlyReflectionsWidth + outputWidth,
             headerHeight + panelHeight);
}

void OrvModulesComponent::resized()
{
    auto area = getLocalBounds();
    area.removeFromTop (headerHeight);
}
} // namespace orv
