#pragma once

#include "engine/room/Vector3d.h"
#include "hosting/HostedPlugin.h"
#include "support/Session.h"

namespace orv::test
{
using hosting::HostedPlugin;
using hosting::Pace;

enum class Format
{
    vst,
    vst3
};

/** A fixture that runs once for each built library. Timers run for real: the library has its own. */
class BuiltLibrary : public testing::TestWithParam<Format>
{
protected:
    void TearDown() override { restartHost(); }

    /** JUCE's host lets go of a VST3, and of its screen, only as it shuts down. */
    static void restartHost();

    static bool isVst3() { return GetParam() == Format::vst3; }

    /** The shared object itself, which for VST3 lies inside a bundle. */
    static juce::File getBinary();

    static HostedPlugin load();
};

/** Moves an instance's source by way of its state. */
void seat (HostedPlugin&, Vector3d position);

/** The same noise on two channels. */
juce::AudioBuffer<float> makeStereoNoise (int length);
} // namespace orv::test
