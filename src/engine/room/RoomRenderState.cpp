/*
 * Keeps a room's mirror images and the lists made from them for the capsules in step. A new room
 * rebuilds both, a new microphone setup the lists alone.
 */
#include "engine/room/RoomRenderState.h"

namespace orv
{
RoomRenderState::RoomRenderState (const OrvRoom& firstRoom, MicrophoneSetupState setup)
    : microphoneSetup (std::move (setup))
{
    renderRoom (firstRoom);
}

void RoomRenderState::renderRoom (const OrvRoom& newRoom)
{
    room = &newRoom;
    tree = ImageSourceTree::build (room->createGeometry());
    renderReceivers();
}

void RoomRenderState::renderMicrophones (MicrophoneSetupState setup)
{
    microphoneSetup = std::move (setup);
    renderReceivers();
}

// Needs a current tree, and clamps by the room's stage, so a room change must come through here
// too.
void RoomRenderState::renderReceivers()
{
    const auto stage = room->getStageDimensions();
    receiverLists.clear();

    for (int i = 0; i < microphoneSetup.getNumCapsules(); ++i)
        receiverLists.push_back (tree.createReceivers (microphoneSetup.getClampedCapsuleInWorld (i, stage)));
}
} // namespace orv
