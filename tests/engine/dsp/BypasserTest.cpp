/*
 * Checks the fades between a processed signal and its dry input, and the fade of a path into and
 * out of silence. The helpers play signals through a bypasser in ragged blocks and return the left
 * channel, after comparing it with the right. Constant signals make the gain readable: with ones
 * going in, the output of a fade is the gain itself. Fades last a fifth of a second, which is 9600
 * samples at 48 kHz, and the expected values follow from that.
 */
#include "engine/dsp/Bypasser.h"
#include "engine/dsp/SilenceCrossFadeBypasser.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{
constexpr int blockSize = 256;
constexpr int latency = reportedLatencySamples;

// The closing reset() ends a fade that is under way, so a test starts settled in the state
// requested before this call.
void prepare (AudioProcessingComponent& component, int sampleRate)
{
    component.setConfiguration ({ sampleRate, 2, 2, blockSize });
    component.prepare();
    component.reset();
}

/** The left output, when the processing replaces the input by another signal. The right one has to match it. */
Signal play (Bypasser& bypasser, Signal input, Signal processed)
{
    auto right = processed;

    forEachRaggedBlock (static_cast<int> (input.size()), blockSize,
                        [&] (int start, int count)
                        {
                            auto output = referTo (processed, right, start, count);
                            // The dry block is handed over first, then mixed into the processed
                            // one in place. Both calls have to get the same count, or the two
                            // signals would drift apart.
                            bypasser.captureDry (referTo (input, input, start, count), count);
                            bypasser.mixDry (output, count);
                        });

    EXPECT_EQ (right, processed);
    return processed;
}

// beginBlock() comes before applyFade() in each block, as it picks up the latest request. Calling
// this again carries on with the fade where the last call left it.
Signal fadeOnes (SilenceCrossFadeBypasser& bypasser, int length)
{
    Signal left (length, 1.0f), right = left;

    forEachRaggedBlock (length, blockSize,
                        [&] (int start, int count)
                        {
                            auto buffer = referTo (left, right, start, count);
                            bypasser.beginBlock();
                            bypasser.applyFade (buffer, count);
                        });

    EXPECT_EQ (right, left);
    return left;
}
} // namespace

TEST (Bypasser, FadesToTheInputLateByItsDryDelay)
{
    for (const int sampleRate : commonSampleRates)
    {
        for (const int dryDelay : { 0, latency })
        {
            Bypasser bypasser (dryDelay);
            prepare (bypasser, sampleRate);

            const auto input = makeNoise (sampleRate / 4, 1), processed = makeNoise (sampleRate / 4, 2);
            // Until a bypass is requested, the processed signal has to come through bit for bit.
            EXPECT_EQ (play (bypasser, input, processed), processed);

            bypasser.setBypassed (true);
            const auto output = play (bypasser, input, processed), dry = delayed (input, dryDelay);
            // The fade may begin later by the dry delay and then takes a fifth of a second. At 48
            // kHz without delay it ends at sample 9600 of the 12000 played, and from there on the
            // output has to equal the dry signal exactly.
            const int fadeEnd = dryDelay + sampleRate / 5;

            EXPECT_EQ (getLargestDifference (std::span (output).subspan (fadeEnd), std::span (dry).subspan (fadeEnd)),
                       0);
            EXPECT_TRUE (bypasser.isFullyBypassed());
        }
    }
}

TEST (Bypasser, FadesInNeitherStaleSamplesNorAGap)
{
    Bypasser bypasser;
    bypasser.setBypassed (true);
    prepare (bypasser, 48000);

    // Both signals outlast the fade of 9600 samples. Mixing ones with ones gives one at any gain,
    // so only wrong dry samples can show: at a gain of 1/9600 a leftover 100 would add about 0.01
    // and a gap would take away about 0.0001, both far above the tolerance.
    const Signal loud (12000, 100.0f), ones (12000, 1.0f);
    bypasser.setBypassed (false);
    play (bypasser, loud, loud);
    play (bypasser, ones, ones);

    bypasser.setBypassed (true);
    EXPECT_LT (getLargestDifference (play (bypasser, ones, ones), ones), 1e-6f);
}

TEST (Bypasser, TurnsRoundWithoutAStep)
{
    Bypasser bypasser;
    prepare (bypasser, 48000);
    Signal output;

    // The input is one and the processed signal zero, so the output is the dry gain. 5000 samples
    // bring it to about half, and 9700 are enough to come all the way back. An even fade moves by
    // 1/9600 a sample, which the limit below exceeds by one percent for rounding.
    for (const auto& [bypassed, length] : { std::pair { true, 50 }, { false, 50 }, { true, 5000 }, { false, 9700 } })
    {
        bypasser.setBypassed (bypassed);
        std::ranges::copy (play (bypasser, Signal (length, 1.0f), Signal (length)), std::back_inserter (output));
    }

    EXPECT_NEAR (std::ranges::max (output), 0.5f, 0.02f);
    EXPECT_LT (getLargestStep (output), 1.01f / 9600.0f);
    EXPECT_TRUE (bypasser.isFullyProcessing());
}

TEST (SingleChannelBypasser, TellsItsListenerOfEachChangeAndWhetherItLeavesRest)
{
    using enum BypassSwitch::State;

    struct Recorder : SingleChannelBypasser::Listener
    {
        // The call carries no arguments, so the new state is read back from the bypasser while the
        // call lasts.
        void bypassStateChanged() override { changes.emplace_back (bypasser.getState(), bypasser.isLeavingRest()); }

        SingleChannelBypasser bypasser;
        std::vector<std::pair<BypassSwitch::State, bool>> changes;
    } recorder;

    auto& bypasser = recorder.bypasser;
    bypasser.setListener (&recorder);
    bypasser.prepare ({ 1000, 2, 2, blockSize });
    Signal signal (blockSize);

    // At 1000 Hz a fade takes 200 samples, so the first block outlasts it. The 9 samples after the
    // third request don't finish a fade, so the last request turns it round midway and leaves no
    // rest.
    for (const auto& [request, count] : { std::pair { true, 256 }, { true, 1 }, { false, 9 }, { true, 9 } })
    {
        bypasser.setBypassed (request);
        bypasser.captureDry (signal.data(), count);
        bypasser.mixDry (signal.data(), count);
    }

    const decltype (recorder.changes) expected {
        { fadingToBypassed, true }, { bypassed, false }, { fadingToProcessing, true }, { fadingToBypassed, false }
    };

    EXPECT_EQ (recorder.changes, expected);
}

TEST (SilenceCrossFadeBypasser, StartsSilentAndFadesBothWaysInAFifthOfASecond)
{
    SilenceCrossFadeBypasser bypasser;
    prepare (bypasser, 48000);
    EXPECT_TRUE (bypasser.isSilent());
    EXPECT_EQ (fadeOnes (bypasser, 500), Signal (500));

    bypasser.setSilent (false);
    EXPECT_FALSE (bypasser.isSilent());
    const auto rise = fadeOnes (bypasser, 10000);
    EXPECT_EQ (rise[0], 0.0f);
    EXPECT_EQ (rise[4800], 0.5f);
    EXPECT_EQ (rise[9600], 1.0f);

    bypasser.setSilent (true);
    // The gain of sample i is 1 - i / 9600. After 9599 samples one step is left, so the path
    // doesn't count as silent until one more sample has been played at 1/9600.
    EXPECT_EQ (fadeOnes (bypasser, 9599).front(), 1.0f);
    EXPECT_FALSE (bypasser.isSilent());
    EXPECT_FLOAT_EQ (fadeOnes (bypasser, 1).front(), 1.0f / 9600.0f);
    EXPECT_TRUE (bypasser.isSilent());
}

TEST (SilenceCrossFadeBypasser, TurnsRoundAtTheGainReachedAndResetFinishesTheFade)
{
    SilenceCrossFadeBypasser bypasser;
    prepare (bypasser, 48000);
    bypasser.setSilent (false);
    fadeOnes (bypasser, 2400);

    bypasser.setSilent (true);
    // 2400 of 9600 samples have raised the gain to 0.25, and the way down has to start there
    // rather than at one.
    EXPECT_EQ (fadeOnes (bypasser, 100).front(), 0.25f);

    bypasser.reset();
    EXPECT_TRUE (bypasser.isSilent());
}

TEST (SilenceCrossFadeBypasser, IsNotSilentWhileABlockThatSawTheRequestForSoundRuns)
{
    SilenceCrossFadeBypasser bypasser;
    prepare (bypasser, 48000);

    bypasser.setSilent (false);
    EXPECT_EQ (bypasser.beginBlock(), SilenceCrossFadeBypasser::State::fadingIn);
    // The block has begun but not yet faded, so its gain is still zero. It may be using the path
    // all the same, and reporting silence now would let another thread change the path under it.
    bypasser.setSilent (true);
    EXPECT_FALSE (bypasser.isSilent());
}
} // namespace orv::test
