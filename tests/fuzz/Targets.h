#pragma once

#include <cstdint>
#include <span>

/** What the fuzzers run, and the tests replay: damaged data taken all the way to the speakers and the screen.

    An input is one byte, its Scenario, and then the data. Each meets a process without any instance and leaves one
    behind, so a file that failed once fails again. A target that finds something wrong aborts.
*/
namespace orv::test::fuzz
{
using Input = std::span<const std::uint8_t>;

/** What the data of a preset input is. The target adds the layers around it, which no fuzzer gets through by chance. */
enum class PresetLayer : std::uint8_t
{
    file,
    xml,
    parameterMap,
    instrumentText
};

/** The circumstances in which the data arrives, from the lowest bit of its byte up. */
struct Scenario
{
    PresetLayer presetLayer : 2;
    std::uint8_t sampleRateIndex : 2;
    bool isPlaying : 1;    ///< Already, so that the old sound has to make way for the new.
    bool hasNeighbour : 1; ///< A second instance, in group 1.
    bool hasEditor : 1;
    bool isEditorOpen : 1; ///< Already, rather than afterwards.
};

/** The data is a host's state chunk. */
void restoreState (Input);

/** The data is a preset file, or one of its layers. */
void loadPreset (Input);
} // namespace orv::test::fuzz
