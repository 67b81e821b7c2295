#pragma once

#include "ui/instances/OrvModulesComponent.h"
#include "ui/instances/PluginInstanceComponent.h"
#include "ui/instances/SelectionBasedPluginInstanceComponent.h"

namespace orv
{
/** The well that holds one instance's modules: centred in a wide editor, scrolling in a narrow one. */
class OrvInstanceControlsComponent final : public PluginInstanceComponent
{
public:
    /** The editor's bottom panel, with the controls of whichever instance is selected. */
    class Container final : public SelectionBasedPluginInstanceComponent
    {
    public:
        Container (PluginInstanceSelection&, InstanceGroupList&);

        void paint (juce::Graphics&) override;
        void resized() override;

    private:
        std::unique_ptr<juce::Component> createComponentForInstance (PluginInstance&) override;

        InstanceGroupList& groups;
    };

    OrvInstanceControlsComponent (PluginInstance&, InstanceListView&, InstanceGroupList&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    OrvModulesComponent modules;
    juce::Viewport viewport;
};
} // namespace orv
