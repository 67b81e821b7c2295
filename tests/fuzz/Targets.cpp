/*
 * Takes one damaged input through a simulated host and aborts at the first fault. Both targets
 * read the scenario from the first byte. A state then goes straight into an instance, whereas a
 * preset is wrapped in its outer layers, written to a file and read back. A Project sets the scene
 * in its constructor, and carryOn() plays, paints and saves, so the data has to be loaded between
 * the two.
 */
#include "fuzz/Targets.h"

#include "support/Listening.h"
#include "support/TestWindow.h"
#include "ui/presets/OrvPresetComponent.h"

#include <bit>
#include <iostream>

namespace orv::test::fuzz
{
namespace
{
constexpr std::array sampleRates { 44100, 48000, 96000, 192000 };
constexpr int blockSize = 500;

// Ends the process instead of throwing, so that nothing on the way can catch the fault, and works
// in builds without assertions too.
void require (bool condition, const char* otherwise)
{
    if (condition)
        return;

    std::cerr << "Fault: " << otherwise << std::endl;
    std::abort();
}

void requireFinite (const Stereo& sound)
{
    const auto isFinite = [] (float sample) { return std::isfinite (sample); };
    require (std::ranges::all_of (sound.left, isFinite) && std::ranges::all_of (sound.right, isFinite),
             "a sample is not finite");
}

/** A host with a new project, set up as the scenario has it. */
class Project
{
public:
    explicit Project (Scenario scenarioToUse) : scenario (scenarioToUse)
    {
        // The index has two bits, so its values 0 to 3 need exactly these four rates.
        track.prepare (sampleRates[scenario.sampleRateIndex], blockSize);

        if (scenario.hasNeighbour)
            neighbour.emplace();

        if (scenario.isPlaying)
            requireFinite (bounce (track, noise));

        if (scenario.hasEditor && scenario.isEditorOpen)
            editor.emplace (track);
    }

    Track& getTrack() { return track; }

    /** Everything that a user does with whatever has been loaded. */
    void carryOn()
    {
        // One tick to render, one to hand the frame over, and one after a fade through silence.
        for (int tick = 0; tick < 3; ++tick)
        {
            advance (250ms);
            requireFinite (play (track, noise));
        }

        requireFinite (bounce (track, noise));

        if (scenario.hasEditor)
            paintEditor();

        const auto saved = track.save();
        // The save is compared with a second save, not with the input: damaged data may be
        // corrected on loading, but what was saved once has to come back unchanged.
        track.restore (saved);
        require (track.save() == saved, "the saved state does not restore as it was");
    }

private:
    void advance (std::chrono::milliseconds time)
    {
        clock.advance (time);
        dispatchMessages();
    }

    void paintEditor()
    {
        // Unless the scenario had it open from the start, the editor first meets the data after it
        // has been loaded and played.
        if (! editor)
            editor.emplace (track);

        // The one part of the preset browser that shows what is in a file.
        OrvPresetComponent details;
        details.setSize (240, 300);
        details.setFile (track.instance().getPresetManager().getPresetFile().getFile());
        (*editor)->addAndMakeVisible (details);

        advance (250ms);
        (*editor)->createComponentSnapshot ((*editor)->getLocalBounds());
    }

    const Scenario scenario;
    const Signal noise = makeNoise (3 * blockSize);
    // Members are destroyed from the last to the first: the editor goes before the track it shows,
    // and the clock outlasts both tracks.
    ManualClock clock;
    Track track;
    std::optional<Track> neighbour;
    std::optional<OpenEditor> editor;
};

juce::MemoryBlock compress (std::string_view text)
{
    juce::MemoryOutputStream packed;
    // The compressor is a temporary, and its destruction at the end of this statement flushes what
    // it still holds. The block below would otherwise be incomplete.
    juce::GZIPCompressorOutputStream (packed).write (text.data(), text.size());
    return packed.getMemoryBlock();
}

juce::MemoryBlock makePresetFile (PresetLayer layer, Input data)
{
    const std::string text (data.begin(), data.end());
    const juce::MemoryBlock bytes (text.data(), text.size());

    const auto wrap = [] (const juce::MemoryBlock& map, const std::string& instrument)
    {
        // The instrument is not escaped, so a quotation mark in the input ends the attribute and
        // the rest is parsed as XML.
        return compress ("<Preset PresetData=\"" + map.toBase64Encoding().toStdString() + "\" Instrument=\""
                         + instrument + "\"/>");
    };

    switch (layer)
    {
        case PresetLayer::xml: return compress (text);
        case PresetLayer::parameterMap: return wrap (bytes, "Harp");
        // Four zero bytes are a map with a count of 0, so that the text is all there is to fail
        // on.
        case PresetLayer::instrumentText: return wrap (juce::MemoryBlock (sizeof (std::int32_t), true), text);
        case PresetLayer::file: break;
    }

    return bytes;
}
} // namespace

void restoreState (Input input)
{
    // Without a first byte there is no scenario, and front() of an empty span is undefined.
    if (input.empty())
        return;

    // In place, so that the sanitizer sees any read past its end.
    const auto chunk = input.subspan (1);

    Project project (std::bit_cast<Scenario> (input.front()));
    project.getTrack().processor().setStateInformation (chunk.data(), static_cast<int> (chunk.size()));
    project.carryOn();
}

void loadPreset (Input input)
{
    if (input.size() < 2)
        return;

    const auto scenario = std::bit_cast<Scenario> (input.front());
    const auto bytes = makePresetFile (scenario.presetLayer, input.subspan (1));
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Fuzz.orv2preset");
    // The path is the same for every input and appendData() adds to what is there, so the previous
    // file has to go first.
    require (file.deleteFile() && file.appendData (bytes.getData(), bytes.getSize()), "the input was not written");

    // An instance costs a hundred times what the file does, so there is none unless it has something to play or show.
    PresetFile preset;

    // The result is an error message, empty on success. Refusing a damaged file is a proper
    // outcome, not a fault.
    if (preset.readFromFile (file).isNotEmpty())
        return;

    if (scenario.presetLayer == PresetLayer::parameterMap || scenario.hasEditor)
    {
        Project project (scenario);
        auto& presets = project.getTrack().instance().getPresetManager();
        require (presets.loadPreset (file).isEmpty(), "a preset that can be read does not load");
        project.carryOn();
    }

    // A preset that cannot be written is passed over. With false, the attributes have to keep
    // their order as well.
    if (PresetFile copy; preset.writeToFile (file).isEmpty())
        require (copy.readFromFile (file).isEmpty()
                     && copy.createXml()->isEquivalentTo (preset.createXml().get(), false),
                 "the saved preset does not read as it was");
}
} // namespace orv::test::fuzz
