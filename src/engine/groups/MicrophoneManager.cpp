/*
 * Renders a group's microphone array into the room state and fits the mixer's channels to its
 * capsules. A change of the setup parameter replaces the cached setup and raises a flag, which the
 * next renderIfChanged() acts on and clears. The capsules last panned for are remembered, so that
 * a pan is reset only where the output channel at its index has changed.
 */
#include "engine/groups/MicrophoneManager.h"

#include "engine/room/MicrophoneMixerParameters.h"

namespace orv
{
MicrophoneManager::MicrophoneManager (ParameterStore& groupStore, const OrvGlobalSettings& settingsToUse)
    : AsyncParameterListener ({ parameters::microphoneSetup }),
      store (groupStore),
      settings (settingsToUse)
{
    listenTo (store);
}

void MicrophoneManager::handleAsyncParameterChange()
{
    setup = MicrophoneSetupState::fromVar (store.getValue (parameters::microphoneSetup), setup);
    changed = true;
}

MicrophoneSetupState MicrophoneManager::getSetup()
{
    deliverPendingChange();
    return setup;
}

bool MicrophoneManager::renderIfChanged (RoomRenderState& state)
{
    // The morphing setting raises no flag here, so it is compared with the value last rendered.
    if (! changed && state.erMorphing == settings.isERMorphing())
        return false;

    // The mixer must not be fitted to an array that the store has already replaced.
    deliverPendingChange();

    state.renderMicrophones (setup);
    state.erMorphing = settings.isERMorphing();
    updateMixerChannels();
    // Cleared only now, since delivering a pending change above raises it again.
    changed = false;
    return true;
}

void MicrophoneManager::keepRestoredPans()
{
    deliverPendingChange();

    const auto mixer = MicrophoneMixerParameters::fromVar (store.getValue (parameters::microphoneMixer));
    pannedCapsules = setup.capsules;
    // Capsules beyond the stored mixer channels do not count as panned: with 5 capsules and 3
    // channels, the last 2 get default pans at the next render.
    pannedCapsules.resize (std::min (setup.capsules.size(), mixer.channels.size()));
}

void MicrophoneManager::updateMixerChannels()
{
    auto mixer = MicrophoneMixerParameters::fromVar (store.getValue (parameters::microphoneMixer));
    mixer.channels.resize (setup.capsules.size());

    for (size_t i = 0; i < setup.capsules.size(); ++i)
    {
        const auto outputChannel = setup.capsules[i].outputChannel;

        if (i >= pannedCapsules.size() || pannedCapsules[i].outputChannel != outputChannel)
            mixer.channels[i].pan = MicrophoneCapsule::getPanForChannel (outputChannel);
    }

    pannedCapsules = setup.capsules;
    // This object listens to the setup parameter alone, so writing the mixer does not call for
    // another render.
    store.setValue (parameters::microphoneMixer, mixer.toVar());
}
} // namespace orv
