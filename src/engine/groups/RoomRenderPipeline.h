#pragma once

#include "engine/groups/MicrophoneManager.h"
#include "engine/groups/RoomManager.h"

namespace orv
{
/** How often each stage of the rendering looks for work: the groups, then the sources, then the hand-over. */
inline constexpr std::chrono::milliseconds renderInterval { 250 };

/** Something that renders from a group's RoomRenderState, and has to do so again when that has changed. */
class RoomSetupRenderListener
{
public:
    virtual ~RoomSetupRenderListener() = default;
    virtual void markDirty() = 0;
};

/** Turns a group's room and microphone array into the mirror images that all its instances search.
    Everything here, reading the state included, is done under the control lock.
*/
class RoomRenderPipeline
{
public:
    RoomRenderPipeline (ParameterStore& groupStore, const OrvGlobalSettings&);

    const RoomRenderState& getState() const { return state; }

    /** As the store holds it now, ahead of the state, which has it once it is rendered. */
    MicrophoneSetupState getMicrophoneSetup() { return microphoneManager.getSetup(); }

    /** Brings the state up to date with the store, without waiting for the timers. */
    void catchUp();

    void keepRestoredPans() { microphoneManager.keepRestoredPans(); }

    void addRenderListener (RoomSetupRenderListener& listener) { listeners.push_back (&listener); }
    void removeRenderListener (RoomSetupRenderListener& listener) { std::erase (listeners, &listener); }

private:
    void render();
    void markListenersDirty();

    RoomManager roomManager;
    MicrophoneManager microphoneManager;
    RoomRenderState state;
    std::vector<RoomSetupRenderListener*> listeners;
    ControlTimer timer { renderInterval, [this] { render(); } };
};
} // namespace orv
