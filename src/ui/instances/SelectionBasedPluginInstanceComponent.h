#pragma once

#include "core/instances/PluginInstanceSelection.h"

namespace orv
{
/** Holds one child for the selected instance, and builds a new one whenever another is selected. */
class SelectionBasedPluginInstanceComponent : public juce::Component, private PluginInstanceSelection::Listener
{
public:
    explicit SelectionBasedPluginInstanceComponent (PluginInstanceSelection&);
    ~SelectionBasedPluginInstanceComponent() override;

    void resized() override;

protected:
    virtual std::unique_ptr<juce::Component> createComponentForInstance (PluginInstance&) = 0;

    /** A subclass's constructor ends with this, to build the first child. */
    void selectedInstanceChanged() final;

    PluginInstanceSelection& selection;
    std::unique_ptr<juce::Component> child;
};
} // namespace orv
