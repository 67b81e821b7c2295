// An example host. Like a workstation it loads the plug-in once for each track, restores a state into each instance,
// bounces the project and opens an editor.

#include "Ensemble.h"

#include "engine/room/SeatingPlanPreset.h"
#include "engine/room/SoundSourceSetup.h"
#include "hosting/EditorWindow.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace orv::demo
{
namespace
{
using hosting::HostedPlugin;

constexpr int blockSize = 512, stagePixelsPerMetre = 28;
constexpr size_t featuredTrack = 7; // The one whose editor is opened.
// Truncated to whole samples: 20.045 s at 48 kHz give 962181. The recordings and both mixes have
// this length.
constexpr auto numSamples = static_cast<int> (pieceSeconds * sampleRate);

struct Track
{
    HostedPlugin plugin;
    juce::AudioBuffer<float> recording;
};

// Edits a saved state and restores it, so that what is not set here keeps the plug-in's own
// values, z among them. The conductor is the origin, so the negated position points from the seat
// to there: the flute at (-1.7, 6.4) faces along (1.7, -6.4).
void seat (HostedPlugin& plugin, const Instrument& instrument)
{
    auto state = plugin.save();

    auto source = SoundSourceSetup::fromVar (state[parameters::soundSourceSetup]);
    source.position = { instrument.x, instrument.y, source.position.z };
    source.setDirection (-instrument.x, -instrument.y);

    state[parameters::soundSourceSetup] = source.toVar();
    state[parameters::instanceName] = instrument.name;
    state[parameters::renamed] = true;
    state[parameters::instanceColour] = instrument.colour;
    state[parameters::changedColour] = true;
    state[parameters::seatingPlan] = static_cast<int> (SeatingPlanId::mediumOrchestra);
    state[parameters::uiZoom] = stagePixelsPerMetre;
    state[parameters::uiSize] = "-1 -1 1450 950";
    plugin.restore (state);
}

// A new AudioBuffer holds whatever was in memory, and both synthesise() and addTo() add to what
// they find, so it has to be cleared first.
juce::AudioBuffer<float> makeSilence()
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    buffer.clear();
    return buffer;
}

juce::AudioBuffer<float> record (const Instrument& instrument)
{
    constexpr float headroomDecibels = 14.0f;

    auto recording = makeSilence();
    synthesise (instrument.notes, instrument.timbre,
                juce::Decibels::decibelsToGain (instrument.levelDecibels - headroomDecibels),
                { recording.getWritePointer (0), numSamples });
    // The synthesis is mono; the plug-in gets the same signal on both channels.
    recording.copyFrom (1, 0, recording, 0, 0, numSamples);
    return recording;
}

// Moves a track earlier by its latency, which lines it up with the others. With a latency of 512,
// sample 512 lands on sample 0 and 961669 samples are added; the last 512 of the mix get nothing
// from this track. The latency must not exceed numSamples.
void addTo (juce::AudioBuffer<float>& mix, const juce::AudioBuffer<float>& track, int latencySamples)
{
    for (int channel = 0; channel < mix.getNumChannels(); ++channel)
        mix.addFrom (channel, 0, track, channel, latencySamples, numSamples - latencySamples);
}

void writeFile (const juce::File& file, const juce::MemoryBlock& data)
{
    if (! file.getParentDirectory().createDirectory() || ! file.replaceWithData (data.getData(), data.getSize()))
        throw std::runtime_error ("cannot write " + file.getFullPathName().toStdString());

    std::cout << "Wrote " << file.getFullPathName() << std::endl;
}

/** Every mix gets the same peak level, for a fair comparison. */
void writeMix (const juce::File& file, juce::AudioBuffer<float> mix)
{
    constexpr float peakLevel = 0.7f;

    // A peak of 0.35 gives a gain of 2, one of 1.4 a gain of 0.5. The mix came by value, so the
    // caller's stays as it was.
    mix.applyGain (peakLevel / mix.getMagnitude (0, numSamples));

    juce::MemoryBlock data;
    // The writer owns the stream and dies at the end of this statement, which completes the WAV
    // header. Only then is the data ready to be saved.
    std::unique_ptr<juce::AudioFormatWriter> (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (data, false), sampleRate, 2, 24, {}, 0))
        ->writeFromAudioSampleBuffer (mix, 0, numSamples);
    writeFile (file, data);
}

void bounce (std::span<Track> tracks, const juce::File& folder)
{
    auto dry = makeSilence(), staged = makeSilence();

    for (size_t i = 0; i < tracks.size(); ++i)
    {
        std::cout << "Rendering " << i + 1 << " of " << tracks.size() << ": " << ensemble[i].name << std::endl;
        auto& [plugin, recording] = tracks[i];

        recording = record (ensemble[i]);
        addTo (dry, recording, 0);

        // process() works in place, so it gets a copy: photograph() needs the dry recording again.
        auto output = recording;
        plugin.prepare (sampleRate, blockSize, hosting::Pace::offline);
        plugin.process (output);
        plugin->releaseResources();
        addTo (staged, output, plugin->getLatencySamples());

        // NaN is not less than any limit, hence the separate test for a finite level. 1.0e-5 is
        // -100 dB. A throw here comes before either mix is written.
        if (const auto level = output.getRMSLevel (0, 0, numSamples); ! std::isfinite (level) || level < 1.0e-5f)
            throw std::runtime_error (std::string ("the plug-in gave no sound for ") + ensemble[i].name);
    }

    writeMix (folder.getChildFile ("dry.wav"), dry);
    writeMix (folder.getChildFile ("staged.wav"), staged);
}

/** Dispatches messages, and calls the function so many times a second, until that returns false. */
void runMessageLoop (int hertz, const std::function<bool()>& step)
{
    struct Stepper final : juce::Timer
    {
        explicit Stepper (const std::function<bool()>& stepToUse) : step (stepToUse) {}

        void timerCallback() override
        {
            if (! step())
            {
                // Without this, the step could be called again before the loop has ended.
                stopTimer();
                juce::MessageManager::getInstance()->stopDispatchLoop();
            }
        }

        const std::function<bool()>& step;
    } stepper (step);

    stepper.startTimerHz (hertz);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

/** Plays the last bars live with the editor open, which brings its meters to life, and takes a picture meanwhile. */
void photograph (std::span<Track> tracks, const hosting::PrivateScreen& screen, const juce::File& file)
{
    constexpr double firstSecond = 16 * secondsPerBeat, lastSecond = 20 * secondsPerBeat;
    // 1920 samples, 25 times a second, make 48000, which is real time. process() splits them into
    // 512, 512, 512 and 384.
    constexpr int blocksPerSecond = 25, length = static_cast<int> (sampleRate) / blocksPerSecond;

    for (auto& track : tracks)
        track.plugin.prepare (sampleRate, blockSize, hosting::Pace::live);

    const hosting::EditorWindow window (tracks[featuredTrack].plugin, screen);
    auto position = static_cast<int> (firstSecond * sampleRate);

    const auto playOn = [&]
    {
        for (auto& [plugin, recording] : tracks)
        {
            // Refers to the recording's own samples, so the output replaces them. Nothing reads
            // them after this.
            juce::AudioBuffer<float> block (recording.getArrayOfWritePointers(), 2, position, length);
            plugin.process (block);
        }

        position += length;
        // Goes on from beat 16 to beat 20, which takes 69 blocks, and after that only while the
        // editor is still blank. The first test keeps the next block inside the recording, and so
        // limits that wait. The screen is not looked at before beat 20 has passed.
        return position + length <= numSamples && (position < lastSecond * sampleRate || ! window.isPainted());
    };

    runMessageLoop (blocksPerSecond, playOn);

    if (! window.isPainted())
        throw std::runtime_error ("the editor stays blank");

    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (window.takePicture(), png);
    writeFile (file, png.getMemoryBlock());
}

void run (const juce::File& library, const juce::File& folder)
{
    std::cout << "Seating " << ensemble.size() << " instances of " << library.getFullPathName() << std::endl;
    // Declared before the tracks, so it is there before a library loads and goes after the last
    // plug-in has gone.
    const hosting::PrivateScreen screen;
    std::vector<Track> tracks;

    for (const auto& instrument : ensemble)
    {
        tracks.push_back ({ HostedPlugin (library), {} });
        seat (tracks.back().plugin, instrument);
    }

    bounce (tracks, folder);
    photograph (tracks, screen, folder.getChildFile ("editor.png"));
}
} // namespace
} // namespace orv::demo

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orvanta_demo <VST library or VST3 bundle> <output folder>\n";
        return 2;
    }

    try
    {
        // Makes this the message thread, and outlasts all that run() creates.
        const juce::ScopedJuceInitialiser_GUI juce;
        const auto here = juce::File::getCurrentWorkingDirectory();
        orv::demo::run (here.getChildFile (juce::CharPointer_UTF8 (argv[1])),
                        here.getChildFile (juce::CharPointer_UTF8 (argv[2])));
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
