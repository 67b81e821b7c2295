#include "engine/dsp/BufferArena.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"
#include "engine/room/SoundSourceSetup.h"
#include "plugin/OrvAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <malloc.h>
#include <sys/resource.h>

// Unless a benchmark says otherwise, one iteration is 256 frames of one instance at 48 kHz.

namespace orv
{
namespace
{
using namespace std::chrono_literals;

constexpr int usualRate = 48000, usualBlock = 256, orchestraSize = 128, largeOrchestraSize = 256;

/** An instance with a track to play: copying the input and taking the callback lock count as part of its block. */
class Player
{
public:
    Player (int sampleRate, int blockSize, const juce::AudioChannelSet& input) : buffer (2, blockSize)
    {
        plugin->setBusesLayout ({ { input }, { juce::AudioChannelSet::stereo() } });
        plugin->setRateAndBufferSizeDetails (sampleRate, blockSize);
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    ParameterStore& getStore() { return plugin->getPluginInstance().getParameterStore(); }
    ParameterStore& getGroupStore()
    {
        return plugin->getGlobalProcessor().getInstanceGroups().getGroup (1)->getParameterStore();
    }

    void play (const float* input)
    {
        for (int channel : { 0, 1 })
            buffer.copyFrom (channel, 0, input, buffer.getNumSamples());

        const juce::ScopedLock lock (plugin->getCallbackLock());
        plugin->processBlock (buffer, midi);
    }

    void playOneSecond (const float* input)
    {
        for (int frames = 0; frames < plugin->getSampleRate(); frames += buffer.getNumSamples())
            play (input);

        if (buffer.getMagnitude (0, buffer.getNumSamples()) == 0.0f)
            throw std::logic_error ("the scene is silent, so its time would mean nothing");
    }

private:
    std::unique_ptr<OrvAudioProcessor> plugin = OrvAudioProcessor::create();
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

std::vector<float> makeNoise (float level)
{
    std::vector<float> noise (usualBlock);
    std::ranges::generate (noise, [level, random = juce::Random (1)]() mutable
                           { return level * (random.nextFloat() - 0.5f); });
    return noise;
}

/** Instances in one group, rendered and faded in. */
struct Scene
{
    explicit Scene (int size = 1, int blockSize = usualBlock, int sampleRate = usualRate,
                    const juce::AudioChannelSet& input = juce::AudioChannelSet::stereo())
    {
        while (std::ssize (players) < size)
            players.emplace_back (sampleRate, blockSize, input);

        settle();
    }

    void settle()
    {
        clock.advance (1500ms);

        for (auto& player : players)
            player.playOneSecond (noise.data());
    }

    void playRound()
    {
        for (auto& player : players)
            player.play (noise.data());
    }

    /** Puts every instance in the Church, with a stereo pair before the Decca Tree. */
    void moveToTheChurch()
    {
        auto sources = SoundSourceSetup::fromVar ({});
        auto microphones = MicrophoneSetupState::fromVar ({});
        sources.setStereo (0.25f, 2.0f);
        MicrophoneSetup::getSetupWithId (1).createCapsules (microphones);

        for (auto& player : players)
            player.getStore().setValue (parameters::soundSourceSetup, sources.toVar());

        players.front().getGroupStore().setValue (parameters::microphoneSetup, microphones.toVar());
        players.front().getGroupStore().setValue (parameters::roomId, fourCharacterCode ("Chur"));
        settle();
    }

    ManualClock clock;
    std::deque<Player> players;
    const std::vector<float> noise = makeNoise (1.0f);
    const std::vector<float> silence = makeNoise (0.0f);
};

void playAlone (benchmark::State& state, float level)
{
    Scene scene;
    const auto input = makeNoise (level);

    for (auto _ : state)
        scene.players[0].play (input.data());
}

BENCHMARK_CAPTURE (playAlone, signal, 1.0f);
BENCHMARK_CAPTURE (playAlone, tail, 1e-37f); // Every product of this is a denormal.
BENCHMARK_CAPTURE (playAlone, silence, 0.0f);

void playAloneOnAMonoTrack (benchmark::State& state)
{
    Scene scene (1, usualBlock, usualRate, juce::AudioChannelSet::mono());

    for (auto _ : state)
        scene.players[0].play (scene.noise.data());
}

BENCHMARK (playAloneOnAMonoTrack);

void smallBlocks (benchmark::State& state)
{
    constexpr int smallBlock = 32;
    Scene scene (1, smallBlock);

    for (auto _ : state)
        for (int start = 0; start < usualBlock; start += smallBlock)
            scene.players[0].play (scene.noise.data() + start);
}

BENCHMARK (smallBlocks);

/** The source has a new place at every render. The message thread's share is counted in. */
void dragged (benchmark::State& state)
{
    constexpr int blocksPerRender = 47;
    Scene scene;
    auto sources = SoundSourceSetup::fromVar ({});
    auto turn = 0.0f;

    while (state.KeepRunningBatch (blocksPerRender))
    {
        turn += 0.3f;
        sources.position = { 6.0f * std::sin (turn), 6.0f + 4.0f * std::cos (turn), 1.5f };
        scene.players[0].getStore().setValue (parameters::soundSourceSetup, sources.toVar());
        scene.clock.advance (250ms);

        for (int i = 0; i < blocksPerRender; ++i)
            scene.playRound();
    }
}

BENCHMARK (dragged);

/** How often this thread has left its core so far. */
long getContextSwitches()
{
    rusage usage {};
    getrusage (RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

/** Also counts the slowest single block that any of them took in a second of playing, in nanoseconds. A block during
    which the thread had to give up its core is left out: a host plays at a priority that other programs do not take it
    from.
*/
void orchestra (benchmark::State& state)
{
    Scene scene (orchestraSize);

    while (state.KeepRunningBatch (orchestraSize))
        scene.playRound();

    std::chrono::duration<double, std::nano> worst {};

    for (int frames = 0; frames < usualRate; frames += usualBlock)
        for (auto& player : scene.players)
        {
            const auto switches = getContextSwitches();
            const auto start = std::chrono::steady_clock::now();
            player.play (scene.noise.data());
            const auto time = std::chrono::steady_clock::now() - start;

            if (getContextSwitches() == switches)
                worst = std::max<decltype (worst)> (worst, time);
        }

    state.counters["worstBlock"] = worst.count();
}

BENCHMARK (orchestra)->UseRealTime();

void largeOrchestra (benchmark::State& state)
{
    Scene scene (largeOrchestraSize);

    while (state.KeepRunningBatch (largeOrchestraSize))
        scene.playRound();
}

BENCHMARK (largeOrchestra)->UseRealTime();

/** One iteration is a round of all 128, of which only every fourth plays: the others have been silent for long. */
void orchestraInRests (benchmark::State& state)
{
    Scene scene (orchestraSize);

    const auto playRound = [&]
    {
        for (size_t i = 0; i < scene.players.size(); ++i)
            scene.players[i].play (i % 4 == 0 ? scene.noise.data() : scene.silence.data());
    };

    for (int frames = 0; frames < usualRate; frames += usualBlock)
        playRound();

    while (state.KeepRunningBatch (orchestraSize))
        playRound();
}

BENCHMARK (orchestraInRests)->UseRealTime();

void orchestraOnThreads (benchmark::State& state)
{
    // The threads wait for each other at the start and at the end of the loop.
    static std::optional<Scene> scene;

    if (state.thread_index() == 0)
        scene.emplace (orchestraSize);

    const auto share = orchestraSize / state.threads();

    while (state.KeepRunningBatch (share))
        for (int i = 0; i < share; ++i)
            scene->players[static_cast<size_t> (state.thread_index() * share + i)].play (scene->noise.data());

    if (state.thread_index() == 0)
        scene.reset();
}

BENCHMARK (orchestraOnThreads)->Threads (4)->UseRealTime();

/** One iteration is all that the timers do for a change of room with the whole orchestra in the group. */
void changeOfRoom (benchmark::State& state)
{
    Scene scene (orchestraSize);
    const std::array rooms { fourCharacterCode ("Chur"), fourCharacterCode ("CoHB") };

    for (size_t turn = 0; auto _ : state)
    {
        scene.players[0].getGroupStore().setValue (parameters::roomId, rooms[turn++ % rooms.size()]);
        scene.clock.advance (1000ms);
    }
}

BENCHMARK (changeOfRoom);

/** One iteration is 1024 frames at 192 kHz, which last as long as the others' 256. */
void dearestScene (benchmark::State& state)
{
    Scene scene (1, usualBlock, 4 * usualRate);
    scene.players[0].getStore().setValue (parameters::removeTransients, true);
    scene.moveToTheChurch();

    for (auto _ : state)
        for (int i = 0; i < 4; ++i)
            scene.playRound();
}

BENCHMARK (dearestScene);

/** The heap's blocks and the sample buffers' arena, in bytes handed out. */
double getBytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double> (heap.uordblks + heap.hblkhd + BufferArena::getShared().getBytesInUse());
}

/** What each further instance allocates, on a track of the given input. */
void memoryOnTracksOf (benchmark::State& state, const juce::AudioChannelSet& input, const char* counter)
{
    for (auto _ : state)
    {
        const Scene first (1, usualBlock, usualRate, input);
        const auto before = getBytesInUse();
        const Scene others (orchestraSize - 1, usualBlock, usualRate, input);
        state.counters[counter] = (getBytesInUse() - before) / (orchestraSize - 1);
    }
}

BENCHMARK_CAPTURE (memoryOnTracksOf, stereo, juce::AudioChannelSet::stereo(), "bytesEach")->Iterations (1);
BENCHMARK_CAPTURE (memoryOnTracksOf, mono, juce::AudioChannelSet::mono(), "bytesEachOnAMonoTrack")->Iterations (1);

/** In the Church, with a stereo pair before the Decca Tree: four entries over two channels. The room is the group's,
    so the others are measured against a first that is there already.
*/
void memoryInTheChurch (benchmark::State& state)
{
    for (auto _ : state)
    {
        Scene first;
        first.moveToTheChurch();
        const auto before = getBytesInUse();
        Scene others (orchestraSize - 1);
        others.moveToTheChurch();
        state.counters["bytesEachInTheChurch"] = (getBytesInUse() - before) / (orchestraSize - 1);
    }
}

BENCHMARK (memoryInTheChurch)->Iterations (1);
} // namespace
} // namespace orv
