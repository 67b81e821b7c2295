#pragma once

#include "engine/room/AirAbsorptionSetting.h"
#include "engine/room/OrvRoom.h"
#include "engine/room/RoomSimulatorRouting.h"
#include "engine/room/RoomSimulatorSetup.h"

namespace orv
{
/** One render of one instance: all that its audio blocks need to know of sources, room and microphones.
    It is in metres and milliseconds, and so holds at any sample rate.
*/
struct RenderFrame
{
    RoomSimulatorRouting routing;
    std::vector<SourceCapsulePaths> pathLists; ///< One for each entry of the routing's matrix.
    AirAbsorptionSetting airAbsorption;
    RoomSimulatorSetup setup;
    const OrvRoom* room = nullptr;
    int groupId = 1;
    bool sourceFlag = false;
    bool erMorphing = false;
    bool removeTransients = false;

    /** Whether ramps and cross-fades can take the audio from this frame to the other. */
    bool hasSameStructureAs (const RenderFrame&) const;

    /** The flight time of the shortest direct path. Direct sound is delayed only by what exceeds it. */
    int getMinimumDirectDelaySamples (int sampleRate) const;
};

/** A block of the room simulator, as the frames reach it. Under the control lock. */
class RoomRenderComponent
{
public:
    virtual ~RoomRenderComponent() = default;

    /** Rebuilds for a frame of another structure, while the audio thread stays out. A reset follows. */
    virtual void renderFrameChanged (const RenderFrame& frame) { renderFrameUpdated (frame); }

    /** Sets new targets from a frame of the same structure, while the audio thread goes on. */
    virtual void renderFrameUpdated (const RenderFrame&) {}
};
} // namespace orv
