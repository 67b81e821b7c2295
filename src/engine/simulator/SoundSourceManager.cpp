/*
 * Renders a new frame when a parameter, the playback configuration or the group's setup has marked
 * the old one out of date. Changes only set a flag, so several of them between two ticks cost one
 * render. The timer or a direct catchUp() then brings instance and group up to date, renders, and
 * parks the frame until it is taken. A newer frame replaces one that nobody has fetched.
 */
#include "engine/simulator/SoundSourceManager.h"

#include "engine/room/RoomRenderer.h"

namespace orv
{
SoundSourceManager::SoundSourceManager (ParameterStore& storeToUse, InstanceGroupList& groupsToUse)
    : AsyncParameterListener ({ parameters::soundSourceSetup, parameters::groupId, parameters::roomSimulatorSetup,
                                parameters::roomSimulatorRouting, parameters::removeTransients,
                                parameters::airAbsorption }),
      store (storeToUse),
      groups (groupsToUse)
{
    listenTo (store);
    // Called by hand, so that the group is joined and a first render is due without waiting for a
    // parameter to change.
    handleAsyncParameterChange();
    timer.start();
}

SoundSourceManager::~SoundSourceManager()
{
    // Leaves the group, whose pipeline would otherwise keep a reference to a listener that is
    // gone.
    joinGroup (nullptr);
}

void SoundSourceManager::playbackConfigurationChanged (const PlaybackConfiguration& configuration)
{
    isPrepared = configuration.isValid();
    markDirty();
}

void SoundSourceManager::handleAsyncParameterChange()
{
    joinGroup (groups.getGroup (store.getInt (parameters::groupId)));
    markDirty();
}

void SoundSourceManager::joinGroup (InstanceGroup* newGroup)
{
    if (newGroup == group)
        return;

    if (group != nullptr)
        group->getPipeline().removeRenderListener (*this);

    group = newGroup;

    if (group != nullptr)
        group->getPipeline().addRenderListener (*this);
}

void SoundSourceManager::timerCallback()
{
    // A render against a group that lags behind its store would replace a restored routing by one for the old array.
    if (dirty)
        catchUp();
}

void SoundSourceManager::catchUp()
{
    // The instance goes first, since its pending change may name another group. That group's
    // pipeline is then brought up to date, so the render reads its present state.
    deliverPendingChange();

    if (group != nullptr)
        group->getPipeline().catchUp();

    // The flag is cleared even if nothing can be rendered yet. Nothing is lost by it: preparing
    // and changing the group both set it again.
    if (std::exchange (dirty, false) && isPrepared && group != nullptr)
        pendingFrame = render();
}

RenderFrame SoundSourceManager::render()
{
    const auto& state = group->getPipeline().getState();
    const auto sources = SoundSourceSetup::fromVar (store.getValue (parameters::soundSourceSetup));

    RenderFrame frame;
    frame.airAbsorption = AirAbsorptionSetting::fromVar (store.getValue (parameters::airAbsorption));
    frame.setup = RoomSimulatorSetup::fromVar (store.getValue (parameters::roomSimulatorSetup));
    // Points into the group's state and is compared by address, so another room object counts as
    // another structure.
    frame.room = &state.getRoom();
    frame.groupId = group->getId();
    frame.sourceFlag = sources.sourceFlag;
    frame.erMorphing = state.erMorphing;
    frame.removeTransients = store.getBool (parameters::removeTransients);
    frame.routing = readRoutingForLayout (state.getMicrophoneSetup().capsules, sources.sources);
    frame.pathLists =
        RoomRenderer::renderReflectionPaths (state, sources, frame.routing, frame.setup.getMaximumReflectionOrder());

    return frame;
}

RoomSimulatorRouting SoundSourceManager::readRoutingForLayout (std::span<const MicrophoneCapsule> capsules,
                                                               std::span<const SoundSource> sources)
{
    auto routing = RoomSimulatorRouting::fromVar (store.getValue (parameters::roomSimulatorRouting));

    if (! routing.isCompatible (capsules, sources))
    {
        routing.resetToDefaults (capsules, sources);
        // Writes the defaults back, so that the store holds the same routing as the frame.
        store.setValue (parameters::roomSimulatorRouting, routing.toVar());
    }

    return routing;
}
} // namespace orv
