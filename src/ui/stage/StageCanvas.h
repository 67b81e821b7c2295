#pragma once

#include "ui/stage/MicrophoneSetupControl.h"
#include "ui/stage/OrvRoomImage.h"
#include "ui/stage/SoundSourceComponent.h"

namespace orv
{
/** The selected group's stage: the room, a metre grid and the seating plan, and on them the microphones and one source
    for each instance. It is the content of the StageComponent's viewport, and pans it when the floor is dragged.
*/
class StageCanvas final : public juce::Component,
                          private PluginInstanceSelection::Listener,
                          private UserInterfaceGroupManager::InstancesInSelectedGroupListener
{
public:
    StageCanvas (PluginInstanceSelection&, UserInterfaceGroupManager&, juce::Viewport&);
    ~StageCanvas() override;

    /** The mapping is still the old room's during this call, which must be answered with layOut(). */
    std::function<void()> onRoomChanged;

    /** The floor has been dragged, and the view has come to rest. */
    std::function<void()> onPanEnded;

    /** Catches up with the selected group's room and seating plan. The canvas also does this by itself. */
    void showRoomAndSeating();

    /** Fits the canvas to its room at this scale, or to the viewport where that is larger. */
    void layOut (int pixelsPerMetre);

    int getScale() const { return mapping.getScale(); }
    juce::Point<int> stageToPixelRounded (Vector3d point) const { return mapping.stageToPixelRounded (point); }
    Vector3d pixelToStage (juce::Point<int> pixel) const { return mapping.pixelToStage (pixel); }
    const StageDimensions& getStageDimensions() const { return stageDimensions; }

    PluginInstanceSelection& getSelection() const { return selection; }
    InstanceGroup& getGroup() const { return groupManager.getSelectedGroup(); }
    ParameterStore& getGroupStore() const { return getGroup().getParameterStore(); }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override { panApplied = {}; }
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void selectedInstanceChanged() override;
    void instancesInSelectedGroupCleared() override { soundSources.clear(); }
    void instanceAddedToSelectedGroup (PluginInstance*) override;
    void instanceRemovedFromSelectedGroup (PluginInstance*) override;

    void takeRoom (const OrvRoom&);
    void updateControls();
    void drawFloor (juce::Graphics&);
    void drawMetreGrid (juce::Graphics&) const;
    void drawSeatingPlan (juce::Graphics&) const;

    PluginInstanceSelection& selection;
    UserInterfaceGroupManager& groupManager;
    juce::Viewport& viewport;

    std::unique_ptr<OrvRoomImage> roomImage;
    RoomImageArea imageArea;
    StageDimensions stageDimensions;
    SeatingPlanPreset::Shapes seatingAreas;
    StageMapping mapping { imageArea, parameters::uiZoom.getDefaultValue(), {} };
    PaintCache floorImage { [this] (juce::Graphics& g) { drawFloor (g); } };
    juce::Point<int> panApplied; ///< Since the mouse was pressed.

    MicrophoneSetupControl microphones { *this, groupManager };
    std::vector<std::unique_ptr<SoundSourceComponent>> soundSources;
    SelectedGroupWatcher watcher { groupManager, { parameters::roomId, parameters::seatingPlan }, [this] {
                                      showRoomAndSeating();
                                  } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StageCanvas)
};
} // namespace orv
