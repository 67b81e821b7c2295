#include "engine/path/SilenceSkipping.h"
#include "core/metering/Levels.h"
#include "engine/dsp/AudioRandom.h"
#include "engine/room/MicrophoneMixerParameters.h"
#include "support/Listening.h"

namespace orv::test
{
namespace
{
/** Two instances built and played alike, with the same chance in their responses' wandering. The twin processes
    every block, on a stereo track: a mono track is to sound as one that carries its signal twice. The other skips what
    silence it can.
*/
struct SkippedSilence : Session
{
    static constexpr int rate = 48000, blockSize = 240;

    struct Meter final : LevelListener
    {
        void levelsChanged() override { readings.push_back (getLevel (0) + getLevel (1)); }
        Signal readings;
    };

    struct Heard
    {
        Stereo skipping, twin;
        Signal skippingMeter, twinMeter;
        std::int64_t blocksSkipped = 0;
    };

    /** What the two are set up as, beside the default scene. */
    struct Configuration
    {
        const char* name = "the default scene";
        juce::AudioChannelSet input = juce::AudioChannelSet::stereo(); ///< Of the one that skips.
        std::function<void (Track&)> setUp = [] (Track&) {};
    };

    SkippedSilence()
    {
        audioRandom::useFixedSeed (true);
        silenceSkipping::setCounting (true);
        start ({});
    }

    /** Makes the two anew. */
    void start (const Configuration& configuration)
    {
        skipping.reset();
        twin.reset();

        for (auto [track, input] :
             { std::pair (&skipping, configuration.input), { &twin, juce::AudioChannelSet::stereo() } })
        {
            track->emplace (rate, blockSize, input);

            // A new instance is seated next to the last.
            moveSource (**track, { 1, 6, 1.5f });
            configuration.setUp (**track);
        }

        skipping->store().getMeteringRegistry().addListener (meters[0]);
        twin->store().getMeteringRegistry().addListener (meters[1]);

        settle();
    }

    ~SkippedSilence() override
    {
        silenceSkipping::setEnabled (true);
        silenceSkipping::setCounting (false);
        audioRandom::useFixedSeed (false);
    }

    /** Plays a block at a time to both, and lets the timers keep pace. change (time) comes before each block. */
    Heard play (const Signal& input, const std::function<void (std::chrono::milliseconds)>& change = {})
    {
        Heard heard { { input, input }, { input, input }, {}, {} };
        const auto skippedBefore = silenceSkipping::getBlocksSkipped();

        for (auto& meter : meters)
            meter.readings.clear();

        for (int start = 0; start < std::ssize (input); start += blockSize)
        {
            if (change)
                change (std::chrono::milliseconds (start * 1000 / rate));

            const auto length = std::min (blockSize, static_cast<int> (input.size()) - start);
            auto skippingBlock = referTo (heard.skipping.left, heard.skipping.right, start, length);
            auto twinBlock = referTo (heard.twin.left, heard.twin.right, start, length);

            skipping->process (skippingBlock);
            silenceSkipping::setEnabled (false);
            twin->process (twinBlock);
            silenceSkipping::setEnabled (true);
            advance (5ms);
        }

        heard.blocksSkipped = silenceSkipping::getBlocksSkipped() - skippedBefore;
        heard.skippingMeter = meters[0].readings;
        heard.twinMeter = meters[1].readings;
        return heard;
    }

    /** A few notes of a second, each with its own attack and decay. */
    static Signal makeMusic()
    {
        Signal music (rate);

        for (const auto& [hertz, startMs] : { std::pair { 220.0, 0 }, { 330.0, 250 }, { 277.2, 500 }, { 440.0, 750 } })
        {
            const auto note = makeSine (rate / 2, hertz, rate, 0.3);

            for (int i = 0; i < std::ssize (note); ++i)
            {
                const auto envelope = std::min (i / 200.0f, 1.0f) * std::exp (-i / 6000.0f);
                music[static_cast<size_t> (startMs * rate / 1000 + i) % music.size()] += note[i] * envelope;
            }
        }

        return music;
    }

    /** Skipping is exact: the output and the meters are the twin's, to the bit. */
    static void expectAlike (const Heard& heard)
    {
        EXPECT_EQ (heard.skipping.left, heard.twin.left);
        EXPECT_EQ (heard.skipping.right, heard.twin.right);
        EXPECT_EQ (heard.skippingMeter, heard.twinMeter);
    }

    std::array<Meter, 2> meters;
    std::optional<Track> skipping, twin;
};

constexpr int silentSeconds = 10;

void setAnInputOffset (Track& track)
{
    setInputOffset (track, -4.0, 1.5);
}

// Each configuration changes what the blocks see, and so what a skipped block has to move on as processing would.
TEST_F (SkippedSilence, AnInstanceThatSkippedALongSilenceAnswersItsNextNoteLikeAnUnskippedTwin)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();

    const Configuration configurations[] = {
        {},
        { "\"Remove Transients\"", stereo,
          [] (Track& track) { track.store().setValue (parameters::removeTransients, true); } },
        { "the Church, a Decca Tree and a stereo pair", stereo,
          [] (Track& track)
          {
              track.groupStore().setValue (parameters::roomId, churchId);
              chooseMicrophones (track, deccaTreeId);
              useAStereoPair (track);
          } },
        { "spaced omnidirectionals", stereo, [] (Track& track) { chooseMicrophones (track, 2); } },
        { "coincident figure-eights", stereo, [] (Track& track) { chooseMicrophones (track, 13); } },
        { "an input offset", stereo, setAnInputOffset },
        { "a mono track", mono },
        { "a mono track with an input offset", mono, setAnInputOffset },
        { "air off", stereo, [] (Track& track) { setAir (track, { .off = true }); } },
        { "the instance bypassed", stereo, [] (Track& track) { track.store().setValue (parameters::bypass, true); } },
    };

    const auto music = makeMusic();

    for (const auto& configuration : configurations)
    {
        SCOPED_TRACE (configuration.name);
        start (configuration);

        const auto first = play (music);
        expectAlike (first);

        const auto silence = play (Signal (silentSeconds * rate));
        EXPECT_GT (silence.blocksSkipped, silentSeconds * rate / blockSize * 9 / 10);
        expectAlike (silence);
        EXPECT_EQ (silence.skippingMeter.back(), 0.0f);

        const auto next = play (music);
        EXPECT_EQ (next.blocksSkipped, 0);
        EXPECT_GT (getEnergyDb (next.twin.right), 0.0);
        expectAlike (next);
    }
}

TEST_F (SkippedSilence, ChangesMadeDuringTheSilenceTakeEffectAsTheyWouldHave)
{
    const auto music = makeMusic();
    play (music);

    auto& processor = skipping->processor();
    const auto automate = [&] (int index, float value)
    {
        for (auto* track : { &*skipping, &*twin })
            track->processor().getParameters()[index]->setValue (value);
    };

    const auto change = [&] (std::chrono::milliseconds time)
    {
        using namespace std::chrono;
        const auto at = [&] (milliseconds when) { return time <= when && when < time + 5ms; };

        if (at (2s))
            automate (0, 0.3f);

        if (at (3s))
            for (auto* track : { &*skipping, &*twin })
                moveSource (*track, { 4, 12, 1.5f });

        if (at (4s))
            for (auto* track : { &*skipping, &*twin })
                setAir (*track, { .amount = 60.0 });

        if (at (5s))
            for (auto* track : { &*skipping, &*twin })
                track->store().setValue (parameters::bypass, true);

        if (at (6s))
            for (auto* track : { &*skipping, &*twin })
                track->store().setValue (parameters::bypass, false);

        if (at (7s))
            for (auto* track : { &*skipping, &*twin })
                track->groupStore().setValue (parameters::roomId, churchId);

        // "AUTO-DETECT" waits for the first note, and hears every block from then on.
        if (at (8s))
            for (auto* track : { &*skipping, &*twin })
                track->store().getMeteringRegistry().startSignalListeners();

        // Under way when the music comes back: a gain ramp, the glides of a move and a fade of the bypass.
        if (at (milliseconds (silentSeconds * 1000 - 120)))
        {
            automate (static_cast<int> (processor.getParameters().size()) - 1, 0.8f);

            for (auto* track : { &*skipping, &*twin })
            {
                moveSource (*track, { -3, 8, 1.5f });
                track->store().setValue (parameters::inputOffsetPrelisten, true);
                edit<MicrophoneMixerParameters> (track->groupStore(), parameters::microphoneMixer,
                                                 [] (auto& mixer) { mixer.channels[1].pan = 0.2f; });
            }
        }
    };

    const auto silence = play (Signal (silentSeconds * rate), change);
    EXPECT_GT (silence.blocksSkipped, silentSeconds * rate / blockSize / 2);
    expectAlike (silence);

    const auto next = play (music);
    EXPECT_GT (getEnergyDb (next.twin.left), 0.0);
    expectAlike (next);
}
} // namespace
} // namespace orv::test
