#include "engine/path/InputOffsetDetector.h"
#include "support/Listening.h"

namespace orv::test
{
namespace
{
constexpr float makeUpGain = 1.678804f;

struct SignalPath : Session
{
    /** With the room out of the way, what is left is the offset and the output gain. */
    SignalPath() { track.store().setValue (parameters::inputOffsetPrelisten, true); }

    float measureGain (Track& measured) { return bounce (measured, makeImpulse (256)).left[192] / makeUpGain; }

    Track track { 48000, 256 };
};

Signal scaled (Signal signal, float gain)
{
    std::ranges::for_each (signal, [=] (float& sample) { sample *= gain; });
    return signal;
}

TEST_F (SignalPath, BypassedInstanceDelaysInputByTheReportedLatency)
{
    track.store().setValue (parameters::bypass, true);
    track.store().setValue (parameters::mute, true);
    track.store().setValue (parameters::delayOffset, 5.0);
    settle();

    for (const auto rate : commonSampleRates)
    {
        track.prepare (rate, 300);
        const Stereo input { makeNoise (5000, 1), makeNoise (5000, 2) };
        auto [left, right] = input;

        forEachRaggedBlock (5000, 300,
                            [&, &left = left, &right = right] (int start, int length)
                            {
                                auto block = referTo (left, right, start, length);
                                track.process (block);
                            });

        EXPECT_EQ (left, delayed (input.left, track.processor().getLatencySamples())) << rate;
        EXPECT_EQ (right, delayed (input.right, 192)) << rate;
    }
}

TEST_F (SignalPath, OffsetsHoldBackTheChannelThatLeads)
{
    struct Case
    {
        double gainDb, delayMs;
        bool off;
        float leftGain, rightGain;
        int leftDelay, rightDelay;
    };

    const auto noise = makeNoise (2000);

    for (const auto& c : { Case { 0, 0, false, 1, 1, 0, 0 }, Case { 6, -2, false, 0.501187f, 1, 0, 96 },
                           Case { -1e9, 1e9, false, 1, 0.1f, 720, 0 }, Case { 6, 3, true, 1, 1, 0, 0 } })
    {
        track.store().setValue (parameters::gainOffset, c.gainDb);
        track.store().setValue (parameters::delayOffset, c.delayMs);
        track.store().setValue (parameters::inputOffsetBypass, c.off);
        const auto [left, right] = bounce (track, noise);

        EXPECT_LT (getLargestDifference (left, scaled (delayed (noise, 192 + c.leftDelay), c.leftGain * makeUpGain)),
                   1e-5);
        EXPECT_LT (getLargestDifference (right, scaled (delayed (noise, 192 + c.rightDelay), c.rightGain * makeUpGain)),
                   1e-5);
    }
}

TEST_F (SignalPath, OutputGainCombinesLevelsMuteAndEverybodysSolo)
{
    Track other;
    track.store().setValue (parameters::outputGain, 1e300);
    track.groupStore (2).setValue (parameters::globalOutputGain, -12.0);
    EXPECT_NEAR (measureGain (track), 3.98107, 1e-4);

    for (const auto groupId : { 2, 99 })
    {
        track.store().setValue (parameters::groupId, groupId);
        EXPECT_NEAR (measureGain (track), 1.0, 1e-4);
    }

    other.store().setValue (parameters::solo, true);
    EXPECT_EQ (measureGain (track), 0.0f);
    track.store().setValue (parameters::solo, true);
    EXPECT_NEAR (measureGain (track), 1.0, 1e-4);
    track.store().setValue (parameters::mute, true);
    EXPECT_EQ (measureGain (track), 0.0f);
}

TEST_F (SignalPath, InputOffsetSwitchesWithoutAStepOrAComb)
{
    constexpr int rate = 48000, tickLength = rate / 100, numTicks = 200;

    // Lifted, so that a few samples of silence stand out wherever they fall.
    auto tone = makeSine (numTicks * tickLength, 97.0, rate, 0.2);
    std::ranges::for_each (tone, [] (float& sample) { sample += 0.3f; });

    for (const auto delayMs : { 0.0, 2.0, 15.0 })
    {
        Track live { rate, 256 };
        live.store().setValue (parameters::inputOffsetPrelisten, true);
        live.store().setValue (parameters::delayOffset, delayMs);
        Signal heard;

        for (int tick = 0; tick < numTicks; ++tick)
        {
            if (tick == 100 || tick == 140)
                live.store().setValue (parameters::inputOffsetBypass, tick == 100);

            const Signal piece (tone.begin() + tick * tickLength, tone.begin() + (tick + 1) * tickLength);
            const auto heardNow = play (live, Stereo { piece, piece }).left;
            heard.insert (heard.end(), heardNow.begin(), heardNow.end());
            advance (10ms);
        }

        const auto switching = std::span (heard).subspan (rate / 2);

        // The stage's own fade lines its two ends up: without offsets it cannot be heard at all.
        if (delayMs == 0.0)
        {
            const auto expected = scaled (delayed (tone, 192), makeUpGain);
            EXPECT_LT (getLargestDifference (switching, std::span (expected).subspan (rate / 2)), 1e-6f);
        }

        std::adjacent_difference (switching.begin(), switching.end(), switching.begin());
        EXPECT_LT (getLargestStep (switching.subspan (1)), 2e-4f) << delayMs;
    }
}

TEST_F (SignalPath, GainOffsetGlidesOverAFifthOfASecondWithoutAStep)
{
    constexpr int rampLength = 9600, latency = 192;
    const Signal ones (2 * rampLength, 1.0f);
    settle();
    play (track, ones);

    track.store().setValue (parameters::gainOffset, 6.0);
    advance (100ms);
    const auto [left, right] = play (track, ones);

    const float from = makeUpGain, to = 0.501187f * makeUpGain;
    EXPECT_GT (left[latency + rampLength - 2], to + 1e-5f);
    EXPECT_NEAR (left[latency + rampLength - 1], to, 1e-5f);
    EXPECT_LT (getLargestStep (left), 1.01f * (from - to) / rampLength);
    EXPECT_EQ (right, Signal (ones.size(), makeUpGain));
}

TEST_F (SignalPath, DenormalsAreFlushedForTheBlockAndOnlyForIt)
{
    const auto tiny = std::numeric_limits<float>::denorm_min() * 1000.0f;
    const auto [left, right] = bounce (track, Signal (1000, tiny));

    EXPECT_EQ (left[500], 0.0f);
    EXPECT_EQ (right[500], 0.0f);

    volatile float afterwards = tiny;
    EXPECT_NE (afterwards * makeUpGain, 0.0f);
}

TEST (InputOffsetAnalysis, FindsKnownOffsetsAndRefusesImplausibleOnes)
{
    const auto noise = makeNoise (96000);

    const std::tuple<Signal, Signal, InputOffsetValue> cases[] = {
        { noise, noise, { 0.0f, 0.0f } },
        { delayed (scaled (noise, 0.5f), 77), noise, { -6.02f, -1.6f } },
        { noise, delayed (noise, 480), { 0.0f, 0.0f } },
        { noise, scaled (noise, 0.03f), { 20.0f, 0.0f } },
        { noise, scaled (noise, 0.0f), { 20.0f, 0.0f } },
    };

    for (const auto& [left, right, expected] : cases)
    {
        const auto found = InputOffsetDetector::analyse (left, right, 48000);
        EXPECT_NEAR (found.gainOffsetDb, expected.gainOffsetDb, 0.02);
        EXPECT_FLOAT_EQ (found.delayOffsetMs, expected.delayOffsetMs);
    }
}

TEST_F (SignalPath, DetectorAnalysesOnlyAWholeRecordingWhateverTheBlocks)
{
    constexpr int rate = 1000, length = 2 * rate, firstPart = 1200;
    ParameterStore store (parameters::ofInstance);
    InputOffsetDetector detector (store);
    detector.setConfiguration ({ rate, 2, 2, 64 });
    detector.prepare();
    store.getMeteringRegistry().startSignalListeners();

    // The two parts disagree, so that an analysis of the first alone would show. The first sample starts the recording.
    auto left = makeNoise (length);
    left[0] = 0.5f;
    Signal right (length);

    for (int i = 0; i < length; ++i)
        right[i] = (i < firstPart ? 0.5f : 3.0f) * left[i];

    right = delayed (right, 2);

    const auto whole = InputOffsetDetector::analyse (left, right, rate);
    const auto early =
        InputOffsetDetector::analyse (std::span (left).first (firstPart), std::span (right).first (firstPart), rate);
    ASSERT_NE (whole.gainOffsetDb, early.gainOffsetDb);

    forEachRaggedBlock (length, 64,
                        [&] (int start, int count)
                        {
                            for (const int numSamples : { 0, count, 0 })
                            {
                                auto block = referTo (left, right, start, numSamples);
                                detector.process (block, block, numSamples);
                                advance (100ms);
                            }
                        });

    ASSERT_TRUE (waitUntil ([&] { return store.getDouble (parameters::delayOffset) != 0.0; }));
    EXPECT_FLOAT_EQ (static_cast<float> (store.getDouble (parameters::gainOffset)), whole.gainOffsetDb);
    EXPECT_FLOAT_EQ (static_cast<float> (store.getDouble (parameters::delayOffset)), whole.delayOffsetMs);
}

TEST_F (SignalPath, DetectorWritesWhatItMeasuredInTwoFullSecondsOfSignal)
{
    const auto playLagging = [&] (int length, int lag)
    {
        const auto noise = makeNoise (length);
        play (track, Stereo { noise, delayed (scaled (noise, 0.5f), lag) });
        advance (100ms);
    };

    // A VST3 host learns of values that it did not set itself only through the parameters' listeners.
    struct Host : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int index, float value) override { seen[static_cast<size_t> (index)] = value; }
        void parameterGestureChanged (int, bool) override {}
        std::array<std::atomic<float>, 2> seen { -1.0f, -1.0f };
    } host;

    auto& hostGain = *track.processor().getParameters()[0];
    auto& hostDelay = *track.processor().getParameters()[1];
    hostGain.addListener (&host);
    hostDelay.addListener (&host);

    track.store().getMeteringRegistry().startSignalListeners();

    // None of these may count: silence, an empty block, and a recording begun at another rate.
    play (track, Signal (200'000));
    playLagging (50'000, 10);
    juce::AudioBuffer<float> empty (2, 0);
    track.process (empty);
    advance (100ms);
    track.prepare (96000, 512);

    playLagging (191'000, 192);
    EXPECT_EQ (track.store().getDouble (parameters::gainOffset), 0.0);
    playLagging (1000, 192);

    // The analysis is not disturbed by this.
    track.prepare (44100, 512);

    ASSERT_TRUE (waitUntil ([&] { return track.store().getDouble (parameters::delayOffset) != 0.0; }));
    EXPECT_NEAR (track.store().getDouble (parameters::gainOffset), 6.02, 0.02);
    EXPECT_EQ (track.store().getDouble (parameters::delayOffset), 2.0);

    ASSERT_TRUE (waitUntil ([&] { return host.seen[1] >= 0.0f; }));
    hostGain.removeListener (&host);
    hostDelay.removeListener (&host);
    EXPECT_EQ (hostGain.getText (host.seen[0], 10), "6.0");
    EXPECT_EQ (hostDelay.getText (host.seen[1], 10), "2.0");
}
} // namespace
} // namespace orv::test
