#pragma once

#include "core/parameters/AsyncParameterListener.h"
#include "core/settings/OrvGlobalSettings.h"
#include "engine/room/RoomRenderState.h"

namespace orv
{
/** The pipeline's second stage: follows a group's "Microphone Setup", and keeps the mixer in step with its capsules. */
class MicrophoneManager final : public AsyncParameterListener
{
public:
    MicrophoneManager (ParameterStore& groupStore, const OrvGlobalSettings&);

    /** True if there was something to render. */
    bool renderIfChanged (RoomRenderState&);

    /** The array as the store holds it now. A value of another type leaves the one read before it in force, so this
        is the only reading of it: whoever shows or edits the array asks here.
    */
    MicrophoneSetupState getSetup();

    /** The stored mixer came with the stored setup, so its pans are the user's for just these capsules. */
    void keepRestoredPans();

private:
    void handleAsyncParameterChange() override;
    void updateMixerChannels();

    ParameterStore& store;
    const OrvGlobalSettings& settings;
    MicrophoneSetupState setup = MicrophoneSetupState::fromVar ({});
    std::vector<MicrophoneCapsule> pannedCapsules; ///< Those that the mixer's pans were last set for.
    bool changed = true;
};
} // namespace orv
