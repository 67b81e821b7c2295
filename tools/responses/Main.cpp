// Writes the rooms' and the diffusor's response pairs into the folder given on the command line.

#include "ResponseDesign.h"
#include "core/FourCharacterCode.h"
#include "engine/room/RoomRegistry.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace
{
using namespace orv;
using namespace orv::responses;

// Ties a recipe to its room by the id; main() gets the file names and the offset from the registry
// with it.
struct RoomRecipe
{
    int roomId;
    Recipe recipe;
};

// Stone is bright and scatters long, wood is warm, and the treated rooms are tight.
// clang-format off
constexpr RoomRecipe roomRecipes[] {
    //                             sections decay    bass treble  seed
    { fourCharacterCode ("Cath"), { { 24,   9.4 }, { -1.0,  0.5 }, 1 } },
    { fourCharacterCode ("Chur"), { { 22,   9.0 }, { -0.5,  0.0 }, 2 } },
    { fourCharacterCode ("CoHA"), { { 21,   8.8 }, {  0.5, -2.5 }, 3 } },
    { fourCharacterCode ("CoHB"), { { 23,   9.6 }, {  0.5, -2.0 }, 4 } },
    { fourCharacterCode ("Oper"), { { 18,   8.0 }, {  0.0, -4.0 }, 5 } },
    { fourCharacterCode ("Cham"), { { 17,   7.6 }, {  0.5, -3.0 }, 6 } },
    { fourCharacterCode ("ScSA"), { { 17,   7.4 }, { -0.5, -1.5 }, 7 } },
    { fourCharacterCode ("ScSB"), { { 20,   8.4 }, {  0.0, -2.0 }, 8 } },
    { fourCharacterCode ("Stdi"), { { 11,   5.4 }, { -1.5, -1.5 }, 9 } },
};
// clang-format on

// So many sections that the first sample is one among many.
constexpr Recipe diffusorRecipe { .scattering = { 50, 9.0 }, .tone = {}, .seed = 10 };

// Builds the whole file in memory and goes to the disk only if the writer succeeds. JUCE writes 32
// bit WAV files as floats, so peaks above 1 are not clipped. The response must not be longer than
// responseLength, the size of the buffer.
bool writeWav (const Response& response, const juce::File& file)
{
    juce::AudioBuffer<float> buffer (1, responseLength);
    std::ranges::transform (response, buffer.getWritePointer (0), [] (double x) { return static_cast<float> (x); });

    juce::MemoryBlock bytes;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (bytes, false), sampleRate, 1, 32, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (buffer, 0, responseLength))
        return false;

    writer.reset(); // completes the header
    // create() also makes missing folders above the file.
    return file.create().wasOk() && file.replaceWithData (bytes.getData(), bytes.getSize());
}

// Resource names become file names: "Diffusor_IR1_wav" is written to Diffusor_IR1.wav. If the
// first file fails, the second is not tried.
bool writePair (const ResponsePair& pair, const juce::File& folder, const juce::String& firstResource,
                const juce::String& secondResource)
{
    return writeWav (pair[0], folder.getChildFile (firstResource.replace ("_wav", ".wav")))
           && writeWav (pair[1], folder.getChildFile (secondResource.replace ("_wav", ".wav")));
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: orvanta_responses <folder>\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    // The diffusor is not looked up in the registry, so its names and its offset of 0 are given
    // here.
    auto written = writePair (designPair (diffusorRecipe, 0.0), folder, "Diffusor_IR1_wav", "Diffusor_IR2_wav");

    for (const auto& [roomId, recipe] : roomRecipes)
    {
        const auto& room = RoomRegistry::getRoomWithId (roomId);
        // value() is called without a check, so a room in the table has to have a reflection
        // response.
        const auto names = room.createReflectionIR().value();
        // The right side of &= runs even after a failure, so the remaining rooms are still
        // written, while a single failure is enough for exit code 1.
        written &= writePair (designPair (recipe, room.getResponseOffsetMs()), folder, names.firstResource,
                              names.secondResource);
    }

    if (! written)
        std::cerr << "error: cannot write into " << folder.getFullPathName() << '\n';

    return written ? 0 : 1;
}
