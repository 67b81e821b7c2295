/*
 * Runs the room stage and then the microphone stage on one shared state, and marks the listeners
 * dirty if either rendered something.
 */
#include "engine/groups/RoomRenderPipeline.h"

namespace orv
{
RoomRenderPipeline::RoomRenderPipeline (ParameterStore& groupStore, const OrvGlobalSettings& settings)
    : roomManager (groupStore),
      microphoneManager (groupStore, settings)
{
    render();
    timer.start();
}

void RoomRenderPipeline::catchUp()
{
    roomManager.deliverPendingChange();
    microphoneManager.deliverPendingChange();
    render();
}

void RoomRenderPipeline::render()
{
    // Both results are taken before they are combined, as || on the calls themselves would skip
    // the microphones whenever the room had changed.
    const auto roomChanged = roomManager.renderIfChanged (state);
    const auto microphonesChanged = microphoneManager.renderIfChanged (state);

    if (roomChanged || microphonesChanged)
        markListenersDirty();
}

void RoomRenderPipeline::markListenersDirty()
{
    std::ranges::for_each (listeners, &RoomSetupRenderListener::markDirty);
}
} // namespace orv
