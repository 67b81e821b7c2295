#pragma once

#include "core/instances/PluginInstance.h"
#include "core/parameters/AsyncParameterListener.h"
#include "ui/presets/OrvPresetComponent.h"
#include "ui/presets/PresetColumn.h"
#include "ui/widgets/Overlay.h"

namespace orv
{
/** The preset browser: three columns that lead from the presets folder down to a file, and that file's texts beside
    them. A double click loads the preset into the instance.
*/
class OrvPresetMenu final : public Overlay, private juce::ComponentListener
{
public:
    /** Becomes a hidden child of the editor and stays just above the anchor. The columns open at the start file. */
    OrvPresetMenu (juce::Component& anchor, juce::Component& editor, PluginInstance&, const juce::File& startFile);
    ~OrvPresetMenu() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

private:
    void componentMovedOrResized (juce::Component&, bool, bool) override { placeAboveAnchor(); }

    void placeAboveAnchor();
    void takeFile (const juce::File&);
    void rescan();
    void finishScans();
    void load (const juce::File&);

    juce::Component& anchor;
    juce::Component& editor;
    PluginInstance& instance;

    juce::TimeSliceThread scanThread { "OrvDirectoryScanThread" };
    std::array<PresetColumn, 3> columns { {
        { PresetColumn::Lists::folders, scanThread },
        { PresetColumn::Lists::foldersAndPresets, scanThread },
        { PresetColumn::Lists::presets, scanThread },
    } };
    OrvPresetComponent details;

    ControlTimer scanTimer { std::chrono::milliseconds (20), [this] { finishScans(); } };
    ParameterWatcher saveWatcher { instance.getParameterStore(), { parameters::preset }, [this] { rescan(); } };
};
} // namespace orv
