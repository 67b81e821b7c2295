/*
 * Defines the ten rooms as compile-time constants and finds them by id. Each entry ties a stage
 * and its pictures to the plans the room refuses and, except for the free field, to its acoustics:
 * a function that builds the shell, two response resources and the settings for the taps. Lookups
 * hand out references to these constants and never copies, which is what lets callers compare
 * rooms by address. The numbers within an entry depend on each other and on the shell, so they
 * should be changed together.
 */
#include "engine/room/RoomRegistry.h"

#include "core/FourCharacterCode.h"
#include "engine/room/RoomShells.h"

namespace orv
{
namespace
{
using Acoustics = OrvRoom::Acoustics;
using enum SeatingPlanId;
using enum RoomSurfaceGain::Polarity;

// The offset says where the strongest sample of the two responses lies, so it belongs to these
// very resources and must be measured again if they are replaced. Taps reach up to 300 ms and the
// delay line is 310 ms long; raising maximumDelayMs means raising that length as well. The picture
// covers x from -20 to 20 and, starting 9 m in front of the stage origin, reaches 32 - 9 = 23 m
// behind it.
constexpr OrvRoom OrvConcertHallA ({
    .id = fourCharacterCode ("CoHA"),
    .name = "Concert Hall A",
    .description = "Reverb Time: 2.0-2.4s\nPredelay: 70-90ms\nStage Size: 20m x 23m",
    .stage = { 20, 23, 10, 8.5 },
    .imageArea = { 40, 32, 9 },
    .pictureResource = "ConcertHallA_png",
    .iconResource = "ConcertHallAIcon_png",
    .acoustics =
        Acoustics {
            .createShell = roomShells::concertHallA,
            .responses = { "ConcertHallA_IR1_wav", "ConcertHallA_IR2_wav", 310 },
            .taps = { .levelDb = 0,
                      .offsetMs = 2.04f,
                      .maximumDelayMs = 300,
                      .secondOrderFactor = -1.5f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, 0, inverted }, { 4, 0, inverted }, { 5, -4 } } },
        },
});

// Each surface gain starts with the index of a surface in the shell that createShell builds. The
// list skips 3, 4, 6 and 8, so an entry's place in it says nothing about the surface it is for.
// Reordering the surfaces in roomShells::concertHallB would silently attach these gains to the
// wrong ones.
constexpr OrvRoom OrvConcertHallB ({
    .id = fourCharacterCode ("CoHB"),
    .name = "Concert Hall B",
    .description = "Reverb Time: 2.2-2.6s\nPredelay: 90-110ms\nStage Size: 18m x 20m",
    .stage = { 18, 20, 10, 6 },
    .imageArea = { 36, 30, 7 },
    .pictureResource = "ConcertHallB_png",
    .iconResource = "ConcertHallBIcon_png",
    .acoustics =
        Acoustics {
            .createShell = roomShells::concertHallB,
            .responses = { "ConcertHallB_IR1_wav", "ConcertHallB_IR2_wav", 310 },
            .taps = { .levelDb = -2,
                      .offsetMs = 0.46f,
                      .maximumDelayMs = 300,
                      .secondOrderFactor = -1.5f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, -3 },
                                        { 1, 0, inverted },
                                        { 2, 0, inverted },
                                        { 5, 0, inverted },
                                        { 7, 0, inverted },
                                        { 9, 0, inverted } } },
        },
});

// Two plans are refused; the other two places of the array stay at none. A gain without a third
// value takes the default polarity of RoomSurfaceGain. The shorter limit of 190 ms goes with a
// delay line of 200 ms.
constexpr OrvRoom OrvScoringStageA ({
    .id = fourCharacterCode ("ScSA"),
    .name = "Scoring Stage A",
    .description = "Reverb Time: 1.8-2.2s\nPredelay: 60-80ms\nStage Size: 22m x 14m",
    .stage = { 22, 14, 8, 3 },
    .imageArea = { 38, 24, 7.8 },
    .pictureResource = "ScoringStageA_png",
    .iconResource = "ScoringStageAIcon_png",
    .refusedPlans = { orchestraChoir, choir },
    .acoustics =
        Acoustics {
            .createShell = roomShells::scoringStageA,
            .responses = { "ScoringStageA_IR1_wav", "ScoringStageA_IR2_wav", 200 },
            .taps = { .levelDb = 0,
                      .offsetMs = 1.69f,
                      .maximumDelayMs = 190,
                      .secondOrderFactor = -1.0f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, -1, inverted },
                                        { 1, -2 },
                                        { 3, -2 },
                                        { 4, -1, inverted },
                                        { 5, 1 },
                                        { 6, 1 },
                                        { 7, -4, inverted },
                                        { 8, 1, inverted } } },
        },
});

// With no refused plans listed, every seating plan is available. The description repeats the
// stage's first two numbers as text, here 16m x 16m, and is not derived from them, so both need
// the same change.
constexpr OrvRoom OrvScoringStageB ({
    .id = fourCharacterCode ("ScSB"),
    .name = "Scoring Stage B",
    .description = "Reverb Time: 2.0-2.4s\nPredelay: 75-90ms\nStage Size: 16m x 16m",
    .stage = { 16, 16, 10, 3.5 },
    .imageArea = { 40, 39, 15 },
    .pictureResource = "ScoringStageB_png",
    .iconResource = "ScoringStageBIcon_png",
    .acoustics =
        Acoustics {
            .createShell = roomShells::scoringStageB,
            .responses = { "ScoringStageB_IR1_wav", "ScoringStageB_IR2_wav", 310 },
            .taps = { .levelDb = 4,
                      .offsetMs = 1.65f,
                      .maximumDelayMs = 300,
                      .secondOrderFactor = -0.8f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, -4, inverted },
                                        { 1, -5 },
                                        { 3, -4, inverted },
                                        { 4, -5 },
                                        { 5, 3, inverted },
                                        { 6, -6 } } },
        },
});

// The refusals fill all four places of the array. A fifth would not compile until
// OrvRoom::Definition makes room for it.
constexpr OrvRoom OrvStudio ({
    .id = fourCharacterCode ("Stdi"),
    .name = "Studio",
    .description = "Reverb Time: 0.8-1.2s\nPredelay: 40-60ms\nStage Size: 16m x 11m",
    .stage = { 16, 11, 5, 2.5 },
    .imageArea = { 27, 22, 9.5 },
    .pictureResource = "Studio_png",
    .iconResource = "StudioIcon_png",
    .refusedPlans = { largeOrchestra, mediumOrchestra, orchestraChoir, choir },
    .acoustics =
        Acoustics {
            .createShell = roomShells::studio,
            .responses = { "Studio_IR1_wav", "Studio_IR2_wav", 200 },
            .taps = { .levelDb = 0,
                      .offsetMs = 1.67f,
                      .maximumDelayMs = 190,
                      .secondOrderFactor = -0.8f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, 0, inverted },
                                        { 1, -3 },
                                        { 3, -3 },
                                        { 4, -3, inverted },
                                        { 5, 0, inverted },
                                        { 6, -5 } } },
        },
});

constexpr OrvRoom OrvChamber ({
    .id = fourCharacterCode ("Cham"),
    .name = "Chamber",
    .description = "Reverb Time: 1.2-1.6s\nPredelay: 50-70ms\nStage Size: 15.0m x 15.5m",
    .stage = { 15, 15.5, 10, 7 },
    .imageArea = { 32, 28, 12.3 },
    .pictureResource = "Chamber_png",
    .iconResource = "ChamberIcon_png",
    .refusedPlans = { largeOrchestra, orchestraChoir, choir },
    .acoustics =
        Acoustics {
            .createShell = roomShells::chamber,
            .responses = { "Chamber_IR1_wav", "Chamber_IR2_wav", 200 },
            .taps = { .levelDb = 3,
                      .offsetMs = 1.69f,
                      .maximumDelayMs = 190,
                      .secondOrderFactor = -1.5f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, 0, inverted }, { 1, -2 }, { 3, -2 }, { 4, 0, inverted }, { 5, -4 } } },
        },
});

// Surface 8 is the one index up to 9 without a gain here, so the entry after 7 must keep its
// explicit 9.
constexpr OrvRoom OrvOpera ({
    .id = fourCharacterCode ("Oper"),
    .name = "Opera",
    .description = "Reverb Time: 1.6-2.0s\nPredelay: 70-90ms\nStage Size: 16m x 22m",
    .stage = { 16, 22, 10, 8 },
    .imageArea = { 40, 35, 13 },
    .pictureResource = "Opera_png",
    .iconResource = "OperaIcon_png",
    .acoustics =
        Acoustics {
            .createShell = roomShells::opera,
            .responses = { "Opera_IR1_wav", "Opera_IR2_wav", 310 },
            .taps = { .levelDb = 1,
                      .offsetMs = 1.58f,
                      .maximumDelayMs = 300,
                      .secondOrderFactor = -1.5f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, -3, inverted },
                                        { 1, -2 },
                                        { 2, 1 },
                                        { 3, -1, inverted },
                                        { 4, -2 },
                                        { 5, -3, inverted },
                                        { 6, -3, inverted },
                                        { 7, -1, inverted },
                                        { 9, -6 } } },
        },
});

// This room has the latest taps of all, up to 400 ms, and therefore the longest delay line, 410
// ms. Its gains name surfaces up to 17, which relies on the shell having at least 18 of them in an
// unchanged order.
constexpr OrvRoom OrvChurch ({
    .id = fourCharacterCode ("Chur"),
    .name = "Church",
    .description = "Reverb Time: 3.0-4.0s\nPredelay: 60-80ms\nStage Size: 14m x 19m",
    .stage = { 14, 19, 10, 6 },
    .imageArea = { 37, 34, 8 },
    .pictureResource = "Church_png",
    .iconResource = "ChurchIcon_png",
    .refusedPlans = { orchestraChoir },
    .acoustics =
        Acoustics {
            .createShell = roomShells::church,
            .responses = { "Church_IR1_wav", "Church_IR2_wav", 410 },
            .taps = { .levelDb = 1,
                      .offsetMs = 1.58f,
                      .maximumDelayMs = 400,
                      .secondOrderFactor = -1.4f,
                      .windowMs = 20,
                      .surfaceGains = { { 0, 0, inverted },
                                        { 1, -1 },
                                        { 4, -1 },
                                        { 5, -1 },
                                        { 6, 0, inverted },
                                        { 8, -1 },
                                        { 10, -1 },
                                        { 11, -1 },
                                        { 16, 2 },
                                        { 17, -3 } } },
        },
});

// The taps end at 280 ms although the delay line is as long as in the rooms that go up to 300 ms.
// The window is 30 ms where the other rooms with acoustics use 20, and only surfaces 0 and 4 are
// given gains.
constexpr OrvRoom OrvCathedral ({
    .id = fourCharacterCode ("Cath"),
    .name = "Cathedral",
    .description = "Reverb Time: 4.0-6.0s\nPredelay: 100-120ms\nStage Size: 18m x 26m",
    .stage = { 18, 26, 10, 8 },
    .imageArea = { 60, 40, 15.5 },
    .pictureResource = "Cathedral_png",
    .iconResource = "CathedralIcon_png",
    .acoustics =
        Acoustics {
            .createShell = roomShells::cathedral,
            .responses = { "Cathedral_IR1_wav", "Cathedral_IR2_wav", 310 },
            .taps = { .levelDb = 0,
                      .offsetMs = 1.67f,
                      .maximumDelayMs = 280,
                      .secondOrderFactor = -2.0f,
                      .windowMs = 30,
                      .surfaceGains = { { 0, 0, inverted }, { 4, 0, inverted } } },
        },
});

// Leaving out the acoustics is what makes this the free field: OrvRoom then returns a geometry
// without surfaces, no responses, no taps and an offset of 0. Giving it acoustics would need no
// change in OrvRoom, but would end that.
constexpr OrvRoom OrvFreeField ({
    .id = fourCharacterCode ("FrFi"),
    .name = "Free Field",
    .description = "Reverb Time: 0.0s\nPredelay: 0ms\nStage Size: 50m x 50m",
    .stage = { 50, 50, 10, 20 },
    .imageArea = { 50, 50, 20 },
    .iconResource = "FreeFieldIcon_png",
});

// A room that is defined above but not listed here cannot be found by id. The order is the one
// that getAllRooms() passes on. The array holds addresses, which stay valid because the rooms have
// static storage duration.
constexpr std::array allRooms {
    &OrvConcertHallA, &OrvConcertHallB, &OrvScoringStageA, &OrvScoringStageB, &OrvStudio,
    &OrvChamber,      &OrvOpera,        &OrvChurch,        &OrvCathedral,     &OrvFreeField
};
} // namespace

std::span<const OrvRoom* const> RoomRegistry::getAllRooms()
{
    // The span views the constant array itself, so it is cheap to return and remains valid for as
    // long as the program runs.
    return allRooms;
}

const OrvRoom& RoomRegistry::getDefaultRoom()
{
    // Also what getRoomWithId() gives for an unknown id, so a change here affects both.
    return OrvConcertHallA;
}

const OrvRoom& RoomRegistry::getRoomWithId (int id)
{
    // The projection calls getId() through each pointer. The first match wins, so two rooms with
    // the same four-character code would hide the later one.
    const auto found = std::ranges::find (allRooms, id, &OrvRoom::getId);
    // One star gives the array's element, a pointer, and the second gives the room.
    return found != allRooms.end() ? **found : getDefaultRoom();
}
} // namespace orv
