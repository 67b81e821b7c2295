#pragma once

#include "core/parameters/AsyncParameterListener.h"
#include "engine/room/RoomRenderState.h"

namespace orv
{
/** The pipeline's first stage: follows a group's "Room ID". */
class RoomManager final : public AsyncParameterListener
{
public:
    explicit RoomManager (ParameterStore& groupStore)
        : AsyncParameterListener ({ parameters::roomId }),
          store (groupStore)
    {
        listenTo (store);
    }

    /** True if the state held another room. */
    bool renderIfChanged (RoomRenderState& state) const
    {
        if (room == &state.getRoom())
            return false;

        state.renderRoom (*room);
        return true;
    }

private:
    void handleAsyncParameterChange() override
    {
        room = &RoomRegistry::getRoomWithId (store.getInt (parameters::roomId));
    }

    ParameterStore& store;
    const OrvRoom* room = &RoomRegistry::getDefaultRoom();
};
} // namespace orv
