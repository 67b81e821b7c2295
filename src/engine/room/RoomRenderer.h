#pragma once

#include "engine/room/RoomRenderState.h"
#include "engine/room/RoomSimulatorRouting.h"
#include "engine/room/SourceCapsulePaths.h"

/** The path search, where everything in this folder comes together:

    1. A group renders its room and its microphones into a RoomRenderState.
    2. Each instance calls renderReflectionPaths() with that state, its sources and its routing.
    3. For each result, SourceCapsulePaths::getGain() gives the direct sound and OrvRoom::renderSpecification() the
   taps.

    All of it allocates, so none of it is for the audio thread.
*/
namespace orv::RoomRenderer
{
/** Whether the straight line from the source to one of the tree's images passes through the image's surfaces in turn.
 */
bool isPathVisible (const ImageSourceTree&, Vector3d source, const ImageReceiver&);

/** One path list for each entry of the routing's matrix, in the same order. The routing must be compatible with the
    state's capsules and the sources. A negative maximum order means all that the state holds.
*/
std::vector<SourceCapsulePaths> renderReflectionPaths (const RoomRenderState&, const SoundSourceSetup&,
                                                       const RoomSimulatorRouting&, int maximumOrder);
} // namespace orv::RoomRenderer
