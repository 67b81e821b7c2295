// Writes the rooms' and the diffusor's response pairs into the folder given on the command line.

#include "ResponseDesign.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace
{
using namespace orv::responses;

struct Entry
{
    const char* name;
    Recipe recipe;
};

// Stone is bright and scatters long, wood is warm, and the treated rooms are tight.
// clang-format off
constexpr Entry entries[] {
    //                   sections  decay     bass  treble  onset seed
    { "Cathedral",     { { 24,     9.4 }, { -1.0,  0.5 }, 1.67, 1 } },
    { "Church",        { { 22,     9.0 }, { -0.5,  0.0 }, 1.58, 2 } },
    { "ConcertHallA",  { { 21,     8.8 }, {  0.5, -2.5 }, 2.04, 3 } },
    { "ConcertHallB",  { { 23,     9.6 }, {  0.5, -2.0 }, 0.46, 4 } },
    { "Opera",         { { 18,     8.0 }, {  0.0, -4.0 }, 1.58, 5 } },
    { "Chamber",       { { 17,     7.6 }, {  0.5, -3.0 }, 1.69, 6 } },
    { "ScoringStageA", { { 17,     7.4 }, { -0.5, -1.5 }, 1.69, 7 } },
    { "ScoringStageB", { { 20,     8.4 }, {  0.0, -2.0 }, 1.65, 8 } },
    { "Studio",        { { 11,     5.4 }, { -1.5, -1.5 }, 1.67, 9 } },
    { "Diffusor",      { { 50,     9.0 }, {  0.0,  0.0 }, 0.0, 10 } },
};
// clang-format on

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
    return file.create().wasOk() && file.replaceWithData (bytes.getData(), bytes.getSize());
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

    for (const auto& [name, recipe] : entries)
    {
        int number = 0;
        for (const auto& response : designPair (recipe))
        {
            const auto file = folder.getChildFile (juce::String (name) + "_IR" + juce::String (++number) + ".wav");
            if (! writeWav (response, file))
            {
                std::cerr << "error: cannot write " << file.getFullPathName() << '\n';
                return 1;
            }
        }
    }
}
