#pragma once

#include "core/instances/InstanceListView.h"
#include "ui/instances/InstanceStrip.h"
#include "ui/presets/PresetSaveDialog.h"

namespace orv
{
class OrvPresetMenu;

/** The line above the selected instance's panels: its strip, and its preset with the keys to browse and to save. */
class OrvInstanceHeaderComponent final : public InstanceStrip, private PluginInstanceDatabase::Listener
{
public:
    OrvInstanceHeaderComponent (PluginInstance&, InstanceListView&);
    ~OrvInstanceHeaderComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void instanceAdded (PluginInstance*) override { showPosition(); }
    void instanceRemoved (PluginInstance*) override { showPosition(); }
    void instanceOrderChanged() override { showPosition(); }

    void showPosition() { setNumber (instances.indexOf (&instance) + 1); }
    void showPresetName();
    void togglePresetMenu();

    InstanceListView& instances;
    juce::Rectangle<int> presetField;
    OrvLabel presetLabel;
    OrvButton browseButton;
    OrvButtonLarge saveButton;
    PresetSaveDialog saveDialog { instance, *this };
    std::unique_ptr<OrvPresetMenu> presetMenu; ///< A child of the editor, made when it is first opened.
    ParameterWatcher presetWatcher { store, { parameters::preset }, [this] { showPresetName(); } };
};
} // namespace orv
