#pragma once

#include "engine/room/MicrophoneCapsule.h"
#include "engine/room/StageDimensions.h"

#include <vector>

namespace orv
{
/** The value of "Microphone Setup": a group's microphone array and where it stands. */
struct MicrophoneSetupState
{
    static constexpr int defaultSetupId = 5;

    std::vector<MicrophoneCapsule> capsules; ///< In the array's local frame.
    int setupId = defaultSetupId;            ///< The MicrophoneSetup that made the capsules.
    Vector3d position { 0, -3, 2.5f };
    Vector3d direction { 0, 1, 0 };

    /** Has at least one capsule: a value that is missing or damaged gives the default pair in the default place. */
    static MicrophoneSetupState fromVar (const juce::var&);

    /** The same, except that a value of some other type altogether leaves the current state in force. */
    static MicrophoneSetupState fromVar (const juce::var&, const MicrophoneSetupState& current);
    juce::var toVar() const;

    int getNumCapsules() const { return int (capsules.size()); }

    /** In turns, in (-0.5, 0.5]. At 0 the array faces the back of the stage, at 0.25 it faces +x. */
    double getAngle() const;
    void setAngle (double turns);
    void setAngleDegrees (double degrees) { setAngle (degrees / 360.0); }

    /** (0, 0) changes nothing. */
    void setDirection2d (float x, float y);

    void setPosition (Vector3d newPosition) { position = newPosition; }

    /** Moves the array as near to the position as keeps its capsules on the stage. */
    void setPositionClamped (Vector3d newPosition, const StageDimensions&);
    Vector3d getPositionClampedToStage (const StageDimensions&) const;

    /** A capsule in stage coordinates. */
    MicrophoneCapsule getCapsuleInWorld (int index) const;

    /** The same with the array kept on the stage. */
    MicrophoneCapsule getClampedCapsuleInWorld (int index, const StageDimensions&) const;

    bool operator== (const MicrophoneSetupState&) const = default;
};
} // namespace orv
