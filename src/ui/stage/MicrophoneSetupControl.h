/*
 * Declares the stage control for the microphone array, which follows whichever group is selected
 * and writes moves and turns to that group's store.
 */
#pragma once

#include "engine/room/MicrophoneSetupState.h"
#include "ui/instances/SelectedGroupWatcher.h"
#include "ui/stage/StageControl.h"

namespace orv
{
/** The selected group's microphone array on the stage, as the polar patterns of its capsules. */
class MicrophoneSetupControl final : public StageControl
{
public:
    MicrophoneSetupControl (StageCanvas&, UserInterfaceGroupManager&);

private:
    int getControlSize() const override;
    void drawControl (juce::Graphics&) const override;
    Vector3d getStagePosition() const override;
    double getStageAngle() const override { return state.getAngle() + 0.5; }
    void setStagePosition (Vector3d) override;
    void setStageDirection (Vector3d) override;

    juce::Colour getHandleColour() const override;
    void handlePressed() override { toFront (false); }
    // Goes through the same setter as a drag, so the reset to +y is stored as well.
    void directionHandleDoubleClicked() override { setStageDirection ({ 0, 1, 0 }); }

    void showParameters();
    void readState();
    juce::Path createCapsuleShape (const MicrophoneCapsule&) const;

    SelectedGroupWatcher group;
    // A copy of the stored setup, reloaded before each write; changing it alone does not change
    // the parameter.
    MicrophoneSetupState state;
};
} // namespace orv
