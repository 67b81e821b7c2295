#pragma once

#include "ui/stage/StageCanvas.h"

namespace orv
{
/** A viewport that only its owner and its content move. */
class OrvStageViewport final : public juce::Viewport
{
public:
    OrvStageViewport()
    {
        setScrollBarsShown (false, false, false, false);
        setScrollOnDragMode (ScrollOnDragMode::never);
    }
};

/** The window onto the stage, in the middle of the editor. The wheel zooms it and a drag on the floor pans it.

    Each group has its own zoom and view position. Those of the group shown are written to its store whenever they
    change (a pan once it ends), so that a host that saves the project while the editor is open keeps what the user
    sees. They are applied when the group is selected; an editor always opens on the stage origin.
*/
class StageComponent final : public juce::Component, private UserInterfaceGroupManager::SelectedGroupListener
{
public:
    StageComponent (PluginInstanceSelection&, UserInterfaceGroupManager&);
    ~StageComponent() override;

    void resized() override;
    void paintOverChildren (juce::Graphics&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void selectedGroupChanged() override;

    /** Keeps the point of the stage that is in the middle of the view. */
    void updateCanvasSize (int pixelsPerMetre);
    void centreViewOn (Vector3d);
    void saveViewState();

    UserInterfaceGroupManager& groupManager;
    ParameterStore* groupStore = &groupManager.getSelectedGroup().getParameterStore();
    OrvStageViewport viewport;
    StageCanvas canvas;
    bool hasBeenLaidOut = false;
    bool selectingGroup = false; ///< While the view of the group being selected is not yet in place.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StageComponent)
};
} // namespace orv
