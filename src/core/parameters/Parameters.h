/*
 * Declares each parameter once as a compile-time constant with its id, name and, for most, a
 * default, then gathers the constants into arrays. ofInstance and ofGroup are lists from which a
 * ParameterStore can be built; ofHost picks the ones that registerHostParameters() hands to the
 * processor. That method looks each of them up in the store, so whatever is in ofHost has to be in
 * ofInstance too.
 */
#pragma once

#include "core/parameters/ParameterDescriptor.h"

#include <array>

/** The parameter table. Projects and presets are keyed by these ids: they never change. */
namespace orv::parameters
{
// Shared by outputGain, directSignalLevel and earlyReflectionsLevel, so a change here alters all
// three for the host and in getLimited().
inline constexpr ParameterDescriptor::HostRange levelRange { -100.0, 12.0, "db", 2.2f };

// clang-format off
// In each instance's store.
inline constexpr ParameterDescriptor
    instanceName          { "PiNa", "PluginInstanceName",      "Unnamed" },
    renamed               { "PiRe", "Renamed",                 false },
    instanceColour        { "PiCo", "PluginInstanceColor",     "ffffffff" },
    changedColour         { "PCCo", "ChangedColour",           false },
    bypass                { "PiBy", "Bypass",                  false },
    solo                  { "PiSo", "Solo",                    false },
    mute                  { "PiMu", "Mute",                    false },
    outputGain            { "PiOG", "Output Gain",             0.0, levelRange },
    preset                { "PreN", "Preset",                  "" },
    positionIndex         { "PoSi", "PositionIndex",           -1 },
    groupId               { "OGrp", "Group ID",                1 },
    gainOffset            { "GoLR", "GainOffset LR",           0.0, { -20.0, 20.0, "db" } },
    delayOffset           { "DoLR", "DelayOffset LR",          0.0, { -15.0, 15.0, "ms" } },
    inputOffsetBypass     { "IOBy", "Input Offset Bypass",     false },
    inputOffsetPrelisten  { "IOPr", "Input Offset Prelisten",  false },
    roomSimulatorSetup    { "RoSS", "RoomSimulator Setup" },
    roomSimulatorRouting  { "RSRo", "RoomSimulator Routing" },
    directSignalLevel     { "DSLe", "DirectSignal Level",      0.0, levelRange },
    airAbsorption         { "AirA", "AirAbsorption" },
    earlyReflectionsLevel { "ERLe", "Early Reflections Level", 0.0, levelRange },
    removeTransients      { "ReTr", "Remove Transients",       false },
    soundSourceSetup      { "SSSe", "Sound Source Setup" };

// In each group's store.
inline constexpr ParameterDescriptor
    microphoneSetup       { "MiSe", "Microphone Setup" },
    microphoneMixer       { "MMPa", "Microphone Mixer Parameters" },
    roomId                { "RoID", "Room ID",                 0 },
    seatingPlan           { "Seat", "Seating Plan",            0 },
    globalOutputGain      { "GOLv", "Global Output Gain",      0.0 },
    globalDryWet          { "DrWe", "Global Dry Wet",          0.0 },
    uiSize                { "UiSz", "UI Size",                 "-1 -1 1350 800" },
    uiZoom                { "UiZo", "UI Zoom Pixel Per M",     20 },
    uiViewPosition        { "UiVP", "UI View Position" };

// A new parameter must be added here as well as declared above: otherwise a store built from this
// list has no default for it, and applyMap() skips its entry in a project. The order does not
// matter, since the store sorts by id.
inline constexpr std::array ofInstance {
    instanceName, renamed, instanceColour, changedColour, bypass, solo, mute, outputGain, preset, positionIndex,
    groupId, gainOffset, delayOffset, inputOffsetBypass, inputOffsetPrelisten, roomSimulatorSetup,
    roomSimulatorRouting, directSignalLevel, airAbsorption, earlyReflectionsLevel, removeTransients, soundSourceSetup };

// None of these has a HostRange or appears in ofHost, so the host never sees them. For
// globalOutputGain and globalDryWet, use the getLimited() that takes the caller's own limits.
inline constexpr std::array ofGroup {
    roomId, seatingPlan, microphoneMixer, microphoneSetup, globalOutputGain, globalDryWet, uiSize, uiZoom,
    uiViewPosition };
// clang-format on

/** In host order: automation is stored by index. */
inline constexpr std::array ofHost { gainOffset, delayOffset, directSignalLevel, earlyReflectionsLevel, outputGain };
} // namespace orv::parameters
