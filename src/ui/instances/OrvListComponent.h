#pragma once

#include "ui/instances/OrvInstanceListComponent.h"
#include "ui/instances/OrvListGlobalControls.h"

namespace orv
{
/** The editor's left column. As a key listener it lets the arrow keys go through the instances from anywhere. */
class OrvListComponent final : public juce::Component, public juce::KeyListener, public juce::DragAndDropContainer
{
public:
    explicit OrvListComponent (PluginInstanceSelection&);

    void paint (juce::Graphics&) override;
    void resized() override;

    using Component::keyPressed;
    bool keyPressed (const juce::KeyPress&, juce::Component* origin) override;

private:
    OrvInstanceListComponent list;
    OrvListGlobalControls globalControls;
};
} // namespace orv
