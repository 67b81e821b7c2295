/*
 * Runs the BuiltLibrary tests once for each plug-in format, and holds the helpers that find and
 * load the binaries, move a source and make test noise.
 */
#include "hosts/Libraries.h"

#include "engine/room/SoundSourceSetup.h"
#include "support/Signals.h"

namespace orv::test
{
INSTANTIATE_TEST_SUITE_P (Both, BuiltLibrary, testing::Values (Format::vst, Format::vst3),
                          [] (const auto& test) { return test.param == Format::vst ? "VST" : "VST3"; });

void BuiltLibrary::restartHost()
{
    juce::shutdownJuce_GUI();
    juce::initialiseJuce_GUI();
}

juce::File BuiltLibrary::getBinary()
{
    return juce::File (isVst3() ? VST3_BINARY : VST_BINARY);
}

HostedPlugin BuiltLibrary::load()
{
    // A VST3 is loaded by its bundle, three levels above the binary: the first step leaves the
    // file, the next its architecture's folder, the last Contents.
    return HostedPlugin (isVst3() ? getBinary().getChildFile ("../../..") : getBinary());
}

void seat (HostedPlugin& plugin, Vector3d position)
{
    auto state = plugin.save();
    // Only the position is replaced, and the rest of the saved state goes back with it.
    auto source = SoundSourceSetup::fromVar (state[parameters::soundSourceSetup]);
    source.position = position;
    state[parameters::soundSourceSetup] = source.toVar();
    plugin.restore (state);
}

juce::AudioBuffer<float> makeStereoNoise (int length)
{
    const auto noise = makeNoise (length);
    juce::AudioBuffer<float> buffer (2, length);

    for (int channel = 0; channel < 2; ++channel)
        std::ranges::copy (noise, buffer.getArrayOfWritePointers()[channel]);

    return buffer;
}
} // namespace orv::test
