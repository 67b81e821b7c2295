#pragma once

#include "core/PlaybackConfiguration.h"
#include "engine/groups/InstanceGroup.h"
#include "engine/simulator/RenderFrame.h"

namespace orv
{
/** An instance's source renderer: whenever its sources, its switches or its group have changed, it searches the paths
    anew and parks them as a frame. Under the control lock.
*/
class SoundSourceManager final : private RoomSetupRenderListener, private AsyncParameterListener
{
public:
    SoundSourceManager (ParameterStore&, InstanceGroupList&);
    ~SoundSourceManager() override;

    /** Nothing is rendered before the instance has been prepared. */
    void playbackConfigurationChanged (const PlaybackConfiguration&);

    /** Renders now whatever has changed, in the instance or in its group. */
    void catchUp();

    /** The newest frame, once. */
    std::optional<RenderFrame> takePendingFrame() { return std::exchange (pendingFrame, std::nullopt); }

private:
    void markDirty() override { dirty = true; }
    void handleAsyncParameterChange() override;
    void timerCallback();

    void joinGroup (InstanceGroup*);
    RenderFrame render();
    RoomSimulatorRouting readRoutingForLayout (std::span<const MicrophoneCapsule>, std::span<const SoundSource>);

    ParameterStore& store;
    InstanceGroupList& groups;
    InstanceGroup* group = nullptr; ///< Null while "Group ID" names none.
    bool isPrepared = false, dirty = false;
    std::optional<RenderFrame> pendingFrame;
    ControlTimer timer { renderInterval, [this] { timerCallback(); } };
};
} // namespace orv
