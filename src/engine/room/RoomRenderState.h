#pragma once

#include "engine/room/ImageSourceTree.h"
#include "engine/room/MicrophoneSetupState.h"
#include "engine/room/RoomRegistry.h"

namespace orv
{
/** What the instances of a group share for their path searches: the room's mirror images and those of every capsule.
    A plain value that is complete at all times; whoever shares one between threads guards it.
*/
class RoomRenderState
{
public:
    explicit RoomRenderState (const OrvRoom& = RoomRegistry::getDefaultRoom(),
                              MicrophoneSetupState = MicrophoneSetupState::fromVar ({}));

    /** Mirrors the room, and with it the capsules. */
    void renderRoom (const OrvRoom&);

    /** Mirrors only the capsules. */
    void renderMicrophones (MicrophoneSetupState);

    const OrvRoom& getRoom() const { return *room; }
    const ImageSourceTree& getTree() const { return tree; }
    const MicrophoneSetupState& getMicrophoneSetup() const { return microphoneSetup; }

    /** The capsule itself, kept on the stage, then its images by ascending order. */
    std::span<const ImageReceiver> getReceivers (int capsule) const { return receiverLists[size_t (capsule)]; }

    bool erMorphing = false; ///< The "ER-Morphing" setting, on its way into the render frames.

private:
    void renderReceivers();

    const OrvRoom* room = nullptr;
    ImageSourceTree tree;
    MicrophoneSetupState microphoneSetup;
    std::vector<std::vector<ImageReceiver>> receiverLists;
};
} // namespace orv
