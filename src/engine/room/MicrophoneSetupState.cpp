/*
 * Saves and restores a microphone array and places its capsules on the stage. The capsules are
 * kept in the array's own frame, so moving or turning the array changes only position and
 * direction, and stage coordinates are worked out on request. A stored block starts with a tag,
 * followed by the array's fields and then each capsule; fromVar() must read them exactly as
 * toVar() writes them.
 */
#include "engine/room/MicrophoneSetupState.h"

#include "engine/room/LocalFrame.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/ValueReader.h"

namespace orv
{
namespace
{
// Marks a block as a microphone setup. Changing it would make blocks stored earlier
// unrecognisable.
constexpr int microphonesTag = 0x4d694172;

MicrophoneCapsule place (MicrophoneCapsule capsule, Vector3d origin, Vector3d facing)
{
    // The turn comes before the move, so that it is about the array's origin. With the array
    // facing +x, a capsule at local (-1, 0, 0) ends up 1 m from the origin towards +y, which is
    // then its left.
    capsule.position = localFrame::rotate (capsule.position, facing) + origin;
    capsule.direction = localFrame::rotate (capsule.direction, facing);
    return capsule;
}
} // namespace

MicrophoneSetupState MicrophoneSetupState::fromVar (const juce::var& value)
{
    ValueReader reader (value);
    reader.expectTag (microphonesTag);

    MicrophoneSetupState state;
    state.setupId = reader.readInt (1, MicrophoneSetup::numSetups);
    state.position = reader.readStagePosition();
    state.direction = reader.readFacing();
    state.capsules.resize (reader.readCount (maximumNumCapsules));

    for (auto& capsule : state.capsules)
        capsule = { reader.readLocalPosition(), reader.readDirection(), reader.readFloat (0.0f, 1.0f),
                    reader.readInt (MicrophoneCapsule::leftChannel, MicrophoneCapsule::centreChannel) };

    // Asked once after the last read, so damage anywhere discards the whole state. The reset must
    // come before createCapsules(), which does not touch position and direction.
    if (! reader.isIntact())
    {
        state = {};
        MicrophoneSetup::getSetupWithId (defaultSetupId).createCapsules (state);
    }

    return state;
}

MicrophoneSetupState MicrophoneSetupState::fromVar (const juce::var& value, const MicrophoneSetupState& current)
{
    // Only the leading tag is checked here. A block with the right tag but damaged contents
    // therefore gives the default array, not the current one.
    return value.isVoid() || ValueReader (value).readInt() == microphonesTag ? fromVar (value) : current;
}

juce::var MicrophoneSetupState::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeInt (microphonesTag);
    stream.writeInt (setupId);
    position.writeToStream (stream);
    direction.writeToStream (stream);
    stream.writeInt (getNumCapsules());

    for (const auto& capsule : capsules)
    {
        capsule.position.writeToStream (stream);
        capsule.direction.writeToStream (stream);
        stream.writeFloat (capsule.pattern);
        stream.writeInt (capsule.outputChannel);
    }

    return stream.getMemoryBlock();
}

double MicrophoneSetupState::getAngle() const
{
    return localFrame::turnsFromFacing (direction);
}

void MicrophoneSetupState::setAngle (double turns)
{
    direction = localFrame::facingFromTurns (turns);
}

void MicrophoneSetupState::setDirection2d (float x, float y)
{
    // A length that is infinite or not a number keeps the old direction too.
    direction = localFrame::facingTowards (x, y).value_or (direction);
}

void MicrophoneSetupState::setPositionClamped (Vector3d newPosition, const StageDimensions& stage)
{
    // Clamps with the present direction and capsules, so a new direction or arrangement has to be
    // set first.
    position = localFrame::clampOrigin (newPosition, direction, capsules, stage);
}

Vector3d MicrophoneSetupState::getPositionClampedToStage (const StageDimensions& stage) const
{
    return localFrame::clampOrigin (position, direction, capsules, stage);
}

MicrophoneCapsule MicrophoneSetupState::getCapsuleInWorld (int index) const
{
    // The index is not checked; it must be from 0 to getNumCapsules() - 1.
    return place (capsules[size_t (index)], position, direction);
}

MicrophoneCapsule MicrophoneSetupState::getClampedCapsuleInWorld (int index, const StageDimensions& stage) const
{
    // The array is clamped as a whole, not this capsule alone, so the capsules keep their spacing.
    return place (capsules[size_t (index)], getPositionClampedToStage (stage), direction);
}
} // namespace orv
