/*
 * Holds the table of stereo arrangements and turns an entry into capsules and mixer levels. A
 * lookup by id gives a reference to one of the constants; createCapsules() then lays out its pair,
 * and a centre capsule if it has one, in the array's local frame. initialiseMixerChannels() runs
 * the same layout on a scratch state, so that strips and capsules agree in number and order.
 */
#include "engine/room/MicrophoneSetup.h"

#include "engine/room/LocalFrame.h"

#include <array>

namespace orv
{
namespace
{
// On the scale of MicrophoneCapsule::pattern; the subcardioid lies halfway between omnidirectional
// and cardioid.
constexpr float omnidirectional = 0.0f, subcardioid = 0.25f, cardioid = 0.5f, figureOfEight = 1.0f;
// Applies to the centre capsule alone; the capsules of the pair start at 0 dB.
constexpr float centreLevelDb = -6.0f;

// Id, name, width in metres, angle in degrees, pattern, description.
// clang-format off
constexpr MicrophoneSetup DeccaTree ({ 1, "Decca Tree", 2.0f, 90, omnidirectional,
    "Width: 2.0m Depth: 1.2m\nCapsules: 3 x Omnidirectional", 1.2f });
// The description repeats width and angle as text, so a change to the numbers has to be made in
// both places. The id is what a stored MicrophoneSetupState keeps, so it must stay with its
// arrangement.
constexpr MicrophoneSetup AB_60 ({ 2, "AB 60", 0.6f, 0, omnidirectional,
    "Stereophony: Runtime\nWidth: 0.6m Angle: 0deg\nCapsules: 2 x Omnidirectional" });
constexpr MicrophoneSetup AB_90 ({ 3, "AB 90", 0.9f, 0, omnidirectional,
    "Stereophony: Runtime\nWidth: 0.9m Angle: 0deg\nCapsules: 2 x Omnidirectional" });
constexpr MicrophoneSetup AB_120 ({ 4, "AB 120", 1.2f, 0, omnidirectional,
    "Stereophony: Runtime\nWidth: 1.2m Angle: 0deg\nCapsules: 2 x Omnidirectional" });
constexpr MicrophoneSetup EBS ({ 5, "EBS", 0.25f, 90, cardioid,
    "Stereophony: Mixed\nWidth: 0.25m Angle: 90deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup NOS ({ 6, "NOS", 0.3f, 90, cardioid,
    "Stereophony: Mixed\nWidth: 0.3m Angle: 90deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup DIN ({ 7, "DIN", 0.2f, 90, cardioid,
    "Stereophony: Mixed\nWidth: 0.2m Angle: 90deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup RAI ({ 8, "RAI", 0.21f, 100, cardioid,
    "Stereophony: Mixed\nWidth: 0.21m Angle: 100deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup ORTF ({ 9, "ORTF", 0.17f, 110, cardioid,
    "Stereophony: Mixed\nWidth: 0.17m Angle: 110deg\nCapsules: 2 x Cardioid" });
// With no width both capsules share one point and differ only in direction.
constexpr MicrophoneSetup XY60 ({ 10, "XY60", 0.0f, 60, cardioid,
    "Stereophony: Intensity\nWidth: 0.0m Angle: 60deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup XY90 ({ 11, "XY90", 0.0f, 90, cardioid,
    "Stereophony: Intensity\nWidth: 0.0m Angle: 90deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup XY120 ({ 12, "XY120", 0.0f, 120, cardioid,
    "Stereophony: Intensity\nWidth: 0.0m Angle: 120deg\nCapsules: 2 x Cardioid" });
constexpr MicrophoneSetup Blumlein ({ 13, "Blumlein", 0.0f, 90, figureOfEight,
    "Stereophony: Intensity\nWidth: 0.0m Angle: 90deg\nCapsules: 2 x Figure-Eight" });
constexpr MicrophoneSetup AB_200 ({ 14, "AB 200", 2.0f, 0, omnidirectional,
    "Stereophony: Runtime\nWidth: 2.0m Angle: 0deg\nCapsules: 2 x Omnidirectional" });
constexpr MicrophoneSetup GHS ({ 15, "GHS", 0.6f, 90, subcardioid,
    "Stereophony: Mixed\nWidth: 0.6m Angle: 90deg\nCapsules: 2 x Subcardioid" });
constexpr MicrophoneSetup AB_30 ({ 16, "AB 30", 0.3f, 0, omnidirectional,
    "Stereophony: Runtime\nWidth: 0.3m Angle: 0deg\nCapsules: 2 x Omnidirectional" });
// clang-format on

constexpr std::array<const MicrophoneSetup*, MicrophoneSetup::numSetups> allSetups {
    &DeccaTree, &AB_60, &AB_90, &AB_120, &EBS,      &NOS,    &DIN, &RAI,
    &ORTF,      &XY60,  &XY90,  &XY120,  &Blumlein, &AB_200, &GHS, &AB_30
};
} // namespace

const MicrophoneSetup& MicrophoneSetup::getSetupWithId (int id)
{
    // The search goes by id, so the order of the array does not affect it. An id such as 0 or 17
    // ends at EBS, whose id 5 is also MicrophoneSetupState::defaultSetupId; the two should change
    // together.
    const auto found = std::ranges::find (allSetups, id, &MicrophoneSetup::getId);
    return found != allSetups.end() ? **found : EBS;
}

void MicrophoneSetup::createCapsules (MicrophoneSetupState& state) const
{
    // For ORTF this gives 0.085 m and 55 / 360, about 0.153 turns: the left capsule stands at x =
    // -0.085 and is turned 55 degrees towards -x, the right one mirrors it.
    const auto halfWidth = definition.widthMetres / 2;
    const auto halfAngleTurns = definition.angleDegrees / 2 / 360;

    const auto add = [&] (Vector3d position, double turns, int channel) {
        state.capsules.push_back ({ position, localFrame::facingFromTurns (turns), definition.pattern, channel });
    };

    state.setupId = definition.id;
    // Without this, a state that already has capsules would gain a second array on top of the
    // first.
    state.capsules.clear();
    add ({ -halfWidth, 0, 0 }, -halfAngleTurns, MicrophoneCapsule::leftChannel);

    // Tests whether a depth was given, not whether it is nonzero. The Decca Tree gets its centre
    // capsule at (0, 1.2, 0), between the outer two at x = -1 and x = 1 in the list.
    if (definition.centreDepthMetres)
        add ({ 0, *definition.centreDepthMetres, 0 }, 0, MicrophoneCapsule::centreChannel);

    add ({ halfWidth, 0, 0 }, halfAngleTurns, MicrophoneCapsule::rightChannel);
}

void MicrophoneSetup::initialiseMixerChannels (MicrophoneMixerParameters& mixer) const
{
    MicrophoneSetupState state;
    createCapsules (state);
    // Strips are kept by index and new ones are added at the end with default settings: from EBS
    // to the Decca Tree, two stay and one is added. After that only the levels are overwritten.
    mixer.channels.resize (state.capsules.size());

    for (size_t i = 0; i < state.capsules.size(); ++i)
        mixer.channels[i].levelDb =
            state.capsules[i].outputChannel == MicrophoneCapsule::centreChannel ? centreLevelDb : 0.0f;
}
} // namespace orv
