/*
 * Plays signals through an OrvAudioProcessor as a host would and checks the samples that come
 * back. A Track owns the processor and feeds it blocks, while the fixture's manual clock holds the
 * timers still until settle() or advance() moves it. A live track therefore has to be settled
 * before its stored values can be counted on, whereas a non-realtime one takes them with its next
 * block. The recurring 192 is the latency in samples at 48 kHz, or 4 ms. Processor and Bounce name
 * the same fixture, which sorts the tests into two suites.
 */
#include "support/Listening.h"

namespace orv::test
{
namespace
{
using Processor = Session;
using Channels = juce::AudioChannelSet;

TEST_F (Processor, TakesMonoOrStereoInAndOnlyStereoOut)
{
    Track track;
    const auto supports = [&] (Channels in, Channels out) {
        return track.processor().checkBusesLayoutSupported ({ { in }, { out } });
    };

    EXPECT_TRUE (supports (Channels::stereo(), Channels::stereo()));
    EXPECT_FALSE (supports (Channels::mono(), Channels::mono()));
    EXPECT_FALSE (supports (Channels::create5point1(), Channels::stereo()));
    EXPECT_FALSE (supports (Channels::disabled(), Channels::stereo()));

    // A new layout takes effect with the next prepare(), hence the order of these calls.
    ASSERT_TRUE (track.processor().setBusesLayout ({ { Channels::mono() }, { Channels::stereo() } }));
    EXPECT_EQ (track.processor().getInputChannelName (0), "Channel 1");
    EXPECT_FALSE (track.processor().isInputChannelStereoPair (0));
    EXPECT_TRUE (track.processor().isOutputChannelStereoPair (1));
    track.prepare (48000, 256);
    track.processor().setNonRealtime (true);

    // The second channel is whatever the host had lying there.
    const auto [left, right] = play (track, Stereo { makeImpulse (512), makeNoise (512) });
    EXPECT_GT (left[192], 1.0f);
    // With a mono input, the noise in the second channel must leave no trace: both outputs carry
    // the impulse of the first.
    EXPECT_LT (getLargestDifference (left, right), 1e-5);
}

TEST_F (Processor, OddBlocksAndConfigurationsDoNoHarm)
{
    Track track;

    for (const double rate : { 0.0, -1.0, double { NAN }, 1e12, 48000.0, 1.0 })
    {
        track.prepare (rate, 64);
        settle();

        // Channels and samples: fewer channels than stereo, none at all, a block without samples,
        // and more channels than stereo. Each shape meets each rate.
        for (const auto& [channels, samples] : { std::pair { 1, 64 }, { 0, 64 }, { 2, 0 }, { 6, 64 } })
        {
            juce::AudioBuffer<float> block (channels, samples);
            juce::MidiBuffer midi;
            block.clear();
            track.process (block);
            track.processor().processBlockBypassed (block, midi);
            // Silence went in, so anything but an exact zero was put there by one of the two
            // calls.
            EXPECT_EQ (block.getMagnitude (0, samples), 0.0f);
        }
    }
}

TEST_F (Processor, OversizedBlockPassesUntouchedAndLaterOnesAreProcessed)
{
    Track track (48000, 512);
    settle();

    const auto playLargeBlock = [&]
    {
        auto left = makeImpulse (1024), right = left;
        auto block = referTo (left, right, 0, 1024);
        track.process (block);
        return left;
    };

    // Twice the prepared 512 samples: the impulse has to stay at index 0, without even the
    // latency.
    EXPECT_EQ (playLargeBlock(), makeImpulse (1024));
    // Each attempt plays a fresh impulse, and waitUntil() delivers messages in between, which lets
    // the instance adapt to the larger size. How many attempts that takes is left open.
    EXPECT_TRUE (waitUntil ([&] { return playLargeBlock()[192] > 1.0f; }));

    // The size never shrinks again.
    track.prepare (48000, 256);
    EXPECT_GT (playLargeBlock()[192], 1.0f);
}

TEST_F (Processor, HostBypassIsAsLateAsReportedFromItsFirstSample)
{
    Track track (48000, 500);
    const auto input = makeNoise (6000);
    auto left = input, right = input;
    juce::MidiBuffer midi;

    // Two blocks of 500 are processed normally first, so the bypass starts in the middle of
    // running sound.
    auto head = referTo (left, right, 0, 1000);
    track.processInBlocks (head);

    forEachRaggedBlock (5000, 500,
                        [&] (int start, int length)
                        {
                            auto block = referTo (left, right, 1000 + start, length);
                            track.processor().processBlockBypassed (block, midi);
                        });

    // At the switch, right[1000] has to equal input[808], a sample that arrived before the bypass
    // began. The bypass delay must therefore be fed during normal processing too, or its first 192
    // samples would be wrong.
    EXPECT_EQ (getLargestDifference (std::span (right).subspan (1000), std::span (input).subspan (1000 - 192, 5000)),
               0.0f);
}

TEST_F (Processor, NothingOldIsHeardAfterTheHostsBypassOrItsReset)
{
    Track track (48000, 24000);
    track.processor().setNonRealtime (true);
    juce::MidiBuffer midi;

    juce::AudioBuffer<float> silence (2, 24000);
    silence.clear();
    play (track, makeNoise (1000));
    track.processor().processBlockBypassed (silence, midi);
    // Pure silence measures -300 dB, because getEnergyDb() starts its sum at 1e-30. The limit of
    // -200 tolerates tiny residues but no audible tail.
    EXPECT_LT (getEnergyDb (play (track, Signal (24000)).left), -200.0);

    play (track, makeNoise (1000));
    // No silent stretch flushes the noise this time, so reset() has to clear by itself whatever
    // would still sound.
    track.processor().reset();
    EXPECT_LT (getEnergyDb (play (track, Signal (24000)).left), -200.0);
}

//======================================================================================================================
using Bounce = Session;

TEST_F (Bounce, SoundsAsStoredFromItsFirstBlockWithoutAnyTimer)
{
    juce::MemoryBlock saved, soloed;
    Signal live;

    {
        // Both tracks are destroyed at the end of this scope, so that the later ones have to get
        // their sound from the saved state.
        Track track (48000, 256), other;
        // The group comes first: groupStore() and chooseMicrophones() look up the group that the
        // track is in at that moment, and would otherwise change the store of the previous one.
        track.store().setValue (parameters::groupId, 3);
        track.store().setValue (parameters::delayOffset, 4.0);
        track.groupStore().setValue (parameters::globalOutputGain, -6.0);
        chooseMicrophones (track, deccaTreeId);
        moveSource (track, { 5, 8, 1 });
        settle();
        // Two seconds of silence let the glides end, so that the reference holds the final values.
        play (track, Signal (96000));
        live = play (track, makeImpulse (1200)).left;

        saved = track.save();
        other.store().setValue (parameters::solo, true);
        soloed = other.save();
    }

    // This host says nothing of a bounce until the first block, which is also larger than announced.
    Track track (48000, 256);
    track.restore (saved);
    track.processor().setNonRealtime (true);

    // A live instance passes a block of this size untouched at first, as the test above shows.
    // Offline, the very first one already has to be processed in full.
    auto left = makeImpulse (1200), right = left;
    auto block = referTo (left, right, 0, 1200);
    track.process (block);

    // Guards the comparison below, which two silent outputs would pass as well.
    EXPECT_GT (getEnergyDb (live), -15.0);
    EXPECT_LT (getLargestDifference (left, live), 1e-5);

    Track other;
    other.restore (soloed);
    // The other track is neither prepared nor played. Its restored solo alone has to silence this
    // one, with no timer run in between.
    EXPECT_LT (getEnergyDb (bounce (track, makeNoise (1000)).left), -200.0);
}

TEST_F (Bounce, AutomationStartsItsRampWithTheNextBlock)
{
    Track track (48000, 480);
    track.store().setValue (parameters::inputOffsetPrelisten, true);
    track.processor().setNonRealtime (true);
    const auto steady = play (track, Signal (960, 1.0f)).left.back();

    track.processor().getParameters()[4]->setValue (0.0f);
    const auto fading = play (track, Signal (9600, 1.0f)).left;

    // The ramp is linear over 9600 samples, or 200 ms, and its first step falls on the first
    // sample of the block. After 4800 steps, at index 4799, half is left, and the last step
    // reaches exactly zero.
    EXPECT_NEAR (fading[0], steady * (1.0 - 1.0 / 9600), 1e-6);
    EXPECT_NEAR (fading[4799], steady / 2, 1e-5);
    EXPECT_EQ (fading[9599], 0.0f);
}

TEST_F (Bounce, EachHostParameterArrivesWithTheNextBlockAndGlidesAsLive)
{
    // Parts that no random walk of a convolver reaches, so that two instances can sound alike to the sample.
    const auto hearInputOffsetOnly = [] (Track& track)
    { track.store().setValue (parameters::inputOffsetPrelisten, true); };
    const auto hearDirectSoundOnly = [] (Track& track)
    {
        // A whole new setup is stored, so the switches not named here take their defaults.
        setSwitches (track, { .earlyReflectionsOn = false });
        setAir (track, { .off = true });
    };
    const auto hearReflections = [] (Track& track) { setSwitches (track, { .directSignalOn = false }); };

    struct Case
    {
        int index;
        std::function<void (Track&)> setUp;
        bool isExact = true;
    };

    // The index is the parameter's position in the host's list. Case 3 is heard through the
    // reflections, where two instances differ slightly, so it is held to the level comparison
    // alone.
    const std::vector<Case> cases { { 0, hearInputOffsetOnly },
                                    { 1, hearInputOffsetOnly },
                                    { 2, hearDirectSoundOnly },
                                    { 3, hearReflections, false },
                                    { 4, hearInputOffsetOnly } };

    // Each from a fresh registry, so that every render has its instance in the same place.
    const auto render = [this] (const Case& test, bool offline, bool written)
    {
        Track track (48000, 480);
        test.setUp (track);
        track.processor().setNonRealtime (offline);

        if (! offline)
            settle();

        // The seeds are fixed, so that renders of one case differ only by mode and by the
        // parameter. Each channel has its own noise, which would expose swapped or mixed channels.
        play (track, Stereo { makeNoise (24000, 1), makeNoise (24000, 2) });

        if (written)
            track.processor().getParameters()[test.index]->setValue (0.2f);

        // Live, the listeners' timer brings the change before the next block.
        if (! offline)
            advance (100ms);

        return play (track, Stereo { makeNoise (19200, 3), makeNoise (19200, 4) });
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.index);
        const auto unchanged = render (test, true, false);
        const auto bounced = render (test, true, true), live = render (test, false, true);
        auto effect = 0.0f;

        for (const auto& [output, liveOutput, before] : { std::tuple { &bounced.left, &live.left, &unchanged.left },
                                                          { &bounced.right, &live.right, &unchanged.right } })
        {
            effect += getLargestDifference (*output, *before);

            if (test.isExact)
            {
                EXPECT_LT (getLargestDifference (*output, *liveOutput), 1e-6f);
            }

            // A change that came even one tick late would leave ten windows at the old level.
            for (int start = 0; start < 19200; start += 480)
            {
                const auto window = [&] (const Signal* signal) { return std::span (*signal).subspan (start, 480); };
                // Levels are compared in 40 windows of 10 ms, so a glide that starts late or runs
                // at another speed shows up even where the samples cannot match exactly.
                EXPECT_NEAR (getEnergyDb (window (output)), getEnergyDb (window (liveOutput)), 0.5) << start;
            }
        }

        // Summed over both channels. Without this, a parameter that changed nothing would pass,
        // since both renders would agree.
        EXPECT_GT (effect, 0.5f);
    }
}
} // namespace
} // namespace orv::test
