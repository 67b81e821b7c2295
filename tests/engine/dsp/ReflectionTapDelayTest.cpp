#include "engine/dsp/ReflectionTapDelay.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{
using Taps = std::vector<ReflectionTap>;

constexpr int maximumDelay = 1000;
const Taps someTaps { { 0, 0.5f }, { 101, -0.25f }, { 700, 0.1f }, { 36, 0.2f }, { maximumDelay, 0.125f } };
const Taps otherTaps { { 4, -0.3f }, { 640, 0.7f } };

struct Player
{
    Player (bool morphing, int sampleRate, int blockSize, const Taps& taps)
    {
        delay.setConfiguration ({ sampleRate, 2, 2, blockSize });
        delay.setMaximumDelay (maximumDelay);
        delay.setMorphing (morphing);
        delay.setTaps (taps);
        delay.prepare();
    }

    Signal play (Signal signal)
    {
        forEachRaggedBlock (static_cast<int> (signal.size()), delay.getConfiguration().blockSize,
                            [&] (int start, int count) { delay.process (&signal[start], &signal[start], count); });
        return signal;
    }

    ReflectionTapDelay delay;
};

Signal sumPlainly (const Signal& input, const Taps& taps)
{
    Signal sum (input.size());

    for (const auto& tap : taps)
        for (int i = tap.delay; i < std::ssize (input); ++i)
            sum[i] += tap.gain * input[i - tap.delay];

    return sum;
}
} // namespace

TEST (ReflectionTapDelay, FadesBetweenTapsAlongSquareRootCurves)
{
    for (const auto& [sampleRate, blockSize] :
         { std::pair { 44100, 1 }, { 48000, 32 }, { 96000, 333 }, { 192000, 2048 } })
    {
        for (const bool morphing : { true, false })
        {
            const auto input = makeNoise (sampleRate / 2);
            const auto before = sumPlainly (input, someTaps), after = sumPlainly (input, otherTaps);
            const double length = morphing ? sampleRate * 2 / 5 : blockSize;
            Signal expected;

            for (int i = 0; i < std::ssize (input); ++i)
            {
                const double falling = std::max (1.0 - i / length, 0.0);
                const double rising = std::clamp (i / length - (morphing ? 0.0 : 1.0), 0.0, 1.0);
                expected.push_back (
                    static_cast<float> (before[i] * std::sqrt (falling) + after[i] * std::sqrt (rising)));
            }

            Player player (morphing, sampleRate, blockSize, someTaps);
            player.delay.setTaps (otherTaps);
            EXPECT_LT (getLargestDifference (player.play (input), expected), 1e-6f) << sampleRate << ", " << morphing;
        }
    }
}

TEST (ReflectionTapDelay, LimitsTapsToItsRing)
{
    Player player (true, 48000, 100, { { -7, 1.0f }, { 1'000'000, 2.0f } });
    const auto input = makeNoise (4000);
    EXPECT_EQ (player.play (input), sumPlainly (input, { { 0, 1.0f }, { maximumDelay, 2.0f } }));
}

TEST (ReflectionTapDelay, UnchangedTapsDoNotSwell)
{
    const Taps unity { { 0, 1.0f } };
    const Signal ones (20000, 1.0f);
    Player player (true, 48000, 256, unity);

    player.delay.setTaps (unity);
    EXPECT_EQ (player.play (ones), ones);

    player.delay.setTaps (otherTaps);
    player.delay.setTaps (unity);
    EXPECT_EQ (player.play (ones), ones);
}

TEST (ReflectionTapDelay, TheLatestTapsWaitForTheRunningFadeAndResetTakesThemAtOnce)
{
    Player player (true, 48000, 256, { { 0, 1.0f } });
    player.delay.setTaps ({});
    player.play (Signal (9600, 1.0f));

    player.delay.setTaps (someTaps);
    player.delay.setTaps (Taps { { 0, -1.0f } });
    EXPECT_TRUE (std::ranges::is_sorted (player.play (Signal (30000, 1.0f)), std::greater()));
    EXPECT_EQ (player.play (Signal (1, 1.0f)).front(), -1.0f);

    player.delay.setTaps (otherTaps);
    player.delay.reset();
    const auto input = makeNoise (2000);
    EXPECT_LT (getLargestDifference (player.play (input), sumPlainly (input, otherTaps)), 1e-6f);
}
} // namespace orv::test
