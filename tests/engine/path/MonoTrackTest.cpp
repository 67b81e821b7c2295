#include "engine/dsp/AudioRandom.h"
#include "engine/path/SilenceSkipping.h"
#include "support/Listening.h"

namespace orv::test
{
namespace
{
/** Which microphones hear which sources: the entries of the routing matrix read the channels apart, through a ring
    each or through mixes of their own.
*/
struct Scene
{
    const char* name;
    std::function<void (Track&)> setUp;
};

const Scene scenes[] = {
    { "TheDefaultSceneOfNearlyCoincidentCardioids", [] (Track&) {} },
    { "SpacedOmnidirectionals", [] (Track& track) { chooseMicrophones (track, 2); } },
    { "CoincidentFigureEights", [] (Track& track) { chooseMicrophones (track, 13); } },
    { "AStereoPairBeforeTheDeccaTreeWithRemoveTransients",
      [] (Track& track)
      {
          chooseMicrophones (track, deccaTreeId);
          useAStereoPair (track);
          track.store().setValue (parameters::removeTransients, true);
      } },
};

/** Two instances played alike, with the same chance in their responses' wandering: one on a mono track, and its twin on
    a stereo track that carries the same signal on both channels.
*/
struct MonoTrack : Session, testing::WithParamInterface<Scene>
{
    static constexpr int rate = 48000, blockSize = 256;

    /** The stretch of the signal that a block has just played. */
    struct Played
    {
        std::chrono::milliseconds from, to;

        bool reaches (std::chrono::milliseconds time) const { return from < time && time <= to; }
    };

    /** Made after each block, before the timers run. */
    using Change = std::function<void (Played)>;

    MonoTrack()
    {
        audioRandom::useFixedSeed (true);
        silenceSkipping::setCounting (true);
    }

    ~MonoTrack() override
    {
        silenceSkipping::setCounting (false);
        audioRandom::useFixedSeed (false);
    }

    /** Makes the pair anew, and sets both up alike. */
    void start (const std::function<void (Track&)>& setUp)
    {
        mono.reset();
        twin.reset();

        for (auto [track, input] :
             { std::pair (&mono, juce::AudioChannelSet::mono()), { &twin, juce::AudioChannelSet::stereo() } })
        {
            track->emplace (rate, blockSize, input);
            moveSource (**track, { 2.5f, 6, 1.5f });
            setUp (**track);
        }

        settle();
    }

    void forBoth (const std::function<void (Track&)>& change)
    {
        change (*mono);
        change (*twin);
    }

    /** Plays the signal to both, a block at a time, with the timers keeping pace. What the mono track is given on its
        second channel is not part of its input.
    */
    std::pair<Stereo, Stereo> play (const Signal& input, const Change& change)
    {
        std::pair heard { Stereo { input, makeNoise (static_cast<int> (input.size()), 2) }, Stereo { input, input } };

        const auto toTime = [] (int sample) { return std::chrono::milliseconds (sample * 1000 / rate); };

        for (int start = 0; start < std::ssize (input); start += blockSize)
        {
            const auto length = std::min (blockSize, static_cast<int> (input.size()) - start);

            for (auto [track, signal] : { std::pair (&*mono, &heard.first), { &*twin, &heard.second } })
            {
                auto block = referTo (signal->left, signal->right, start, length);
                track->process (block);
            }

            change ({ toTime (start), toTime (start + length) });
            advance (5ms);
        }

        return heard;
    }

    std::optional<Track> mono, twin;
};

/** Three seconds of noise, a silence long enough to be skipped, and another second of noise. */
Signal makeNoiseAroundASilence()
{
    auto signal = makeNoise (3 * MonoTrack::rate);
    signal.resize (signal.size() + 2 * MonoTrack::rate);
    const auto after = makeNoise (MonoTrack::rate, 3);
    signal.insert (signal.end(), after.begin(), after.end());
    return signal;
}

TEST_P (MonoTrack, SoundsAsAStereoTrackThatCarriesItTwiceWhateverTheInputOffset)
{
    struct Case
    {
        const char* offset;
        std::function<void (Track&)> before;
        Change during;
    };

    const auto nothing = [] (Track&) {};
    const auto never = [] (Played) {};

    const Case cases[] = {
        { "none", nothing, never },
        { "of gain", [] (Track& track) { setInputOffset (track, 6.0, 0.0); }, never },
        { "of delay", [] (Track& track) { setInputOffset (track, 0.0, 2.0); }, never },
        { "of both", [] (Track& track) { setInputOffset (track, -4.0, -1.5); }, never },
        { "of gain, automated by the host as a ramp", nothing,
          [this] (Played played)
          {
              const auto share = std::min (static_cast<float> (played.to.count()) / 4000.0f, 1.0f);
              forBoth ([=] (Track& track)
                       { track.processor().getParameters()[0]->setValueNotifyingHost (0.5f + 0.25f * share); });
          } },
        { "found by AUTO-DETECT, which hears two channels alike and sets them back",
          [] (Track& track)
          {
              setInputOffset (track, 3.0, 1.0);
              track.store().getMeteringRegistry().startSignalListeners();
          },
          [this] (Played played)
          {
              // The recording ends with the second second, and the next tick starts the analysis, on a thread of
              // its own. Both instances are to take the result with the same block.
              if (! played.reaches (2000ms))
                  return;

              advance (100ms);
              forBoth (
                  [] (Track& track)
                  {
                      EXPECT_TRUE (
                          waitUntil ([&] { return track.store().getDouble (parameters::delayOffset) != 1.0; }));
                      EXPECT_EQ (track.store().getDouble (parameters::gainOffset), 0.0);
                  });
          } },
        { "bypassed, and back during the silence", [] (Track& track) { setInputOffset (track, 6.0, 2.0); },
          [this] (Played played)
          {
              if (played.reaches (1000ms) || played.reaches (4000ms))
                  forBoth ([&] (Track& track)
                           { track.store().setValue (parameters::inputOffsetBypass, played.reaches (1000ms)); });
          } },
    };

    const auto signal = makeNoiseAroundASilence();

    for (const auto reflections : { true, false })
        for (const auto air : { true, false })
            for (const auto& [offset, before, during] : cases)
            {
                SCOPED_TRACE (testing::Message() << "offset " << offset << (reflections ? "" : ", no reflections")
                                                 << (air ? "" : ", air off"));
                start (
                    [&] (Track& track)
                    {
                        GetParam().setUp (track);
                        setSwitches (track, { .earlyReflectionsOn = reflections });
                        setAir (track, { .off = ! air });
                        before (track);
                    });

                const auto skippedBefore = silenceSkipping::getBlocksSkipped();
                const auto [ofMono, ofTwin] = play (signal, during);
                EXPECT_GT (silenceSkipping::getBlocksSkipped(), skippedBefore);
                EXPECT_GT (getEnergyDb (ofTwin.right), 20.0);
                EXPECT_EQ (ofMono.left, ofTwin.left);
                EXPECT_EQ (ofMono.right, ofTwin.right);
            }
}

INSTANTIATE_TEST_SUITE_P (InEachKindOfArray, MonoTrack, testing::ValuesIn (scenes),
                          [] (const auto& scene) { return scene.param.name; });
} // namespace
} // namespace orv::test
