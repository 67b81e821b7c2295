#pragma once

#include "engine/room/AirAbsorptionSetting.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"
#include "engine/room/RoomSimulatorSetup.h"
#include "engine/room/SoundSourceSetup.h"
#include "support/Session.h"
#include "support/Signals.h"

#include <numeric>

namespace orv::test
{
struct Stereo
{
    Signal left, right;
};

/** Plays the two signals through the track, in blocks of the size it is prepared for. */
inline Stereo play (Track& track, Stereo signal)
{
    auto buffer = referTo (signal.left, signal.right, 0, static_cast<int> (signal.left.size()));
    track.processInBlocks (buffer);
    return signal;
}

inline Stereo play (Track& track, const Signal& both)
{
    return play (track, Stereo { both, both });
}

/** The track's sound as its stores have it now, from rest and without any timer: what a bounce would give. */
inline Stereo bounce (Track& track, const Signal& both)
{
    track.processor().releaseResources();
    track.processor().setNonRealtime (true);
    auto result = play (track, both);
    track.processor().setNonRealtime (false);
    return result;
}

inline double getEnergyDb (std::span<const float> signal)
{
    return 10.0 * std::log10 (std::inner_product (signal.begin(), signal.end(), signal.begin(), 1e-30));
}

/** Changes one structured value of a store in place, as the editor does. */
template <typename Value, typename Function>
void edit (ParameterStore& store, const ParameterDescriptor& parameter, Function&& change)
{
    auto value = Value::fromVar (store.getValue (parameter));
    change (value);
    store.setValue (parameter, value.toVar());
}

inline void moveSource (Track& track, Vector3d position)
{
    edit<SoundSourceSetup> (track.store(), parameters::soundSourceSetup,
                            [=] (auto& setup) { setup.position = position; });
}

inline void setSwitches (Track& track, RoomSimulatorSetup setup)
{
    track.store().setValue (parameters::roomSimulatorSetup, setup.toVar());
}

inline void setAir (Track& track, AirAbsorptionSetting setting)
{
    track.store().setValue (parameters::airAbsorption, setting.toVar());
}

/** Two sources side by side, where there was one. */
inline void useAStereoPair (Track& track)
{
    edit<SoundSourceSetup> (track.store(), parameters::soundSourceSetup,
                            [] (auto& pair) { pair.setStereo (0.25f, 2.0f); });
}

inline void setInputOffset (Track& track, double gainDb, double delayMs)
{
    track.store().setValue (parameters::gainOffset, gainDb);
    track.store().setValue (parameters::delayOffset, delayMs);
}

inline void chooseMicrophones (Track& track, int setupId)
{
    edit<MicrophoneSetupState> (track.groupStore(), parameters::microphoneSetup,
                                [=] (auto& state)
                                { MicrophoneSetup::getSetupWithId (setupId).createCapsules (state); });
}

inline constexpr int deccaTreeId = 1;
inline constexpr int churchId = fourCharacterCode ("Chur");
} // namespace orv::test
