/*
 * Checks the gain ramp and the delay line built around such glides. Many tests feed in a signal
 * whose samples are their own indices, so that input minus output is the delay in samples at that
 * moment. A new delay or gain is approached gradually, while reset() jumps to it, and tests call
 * reset() where they need a settled line. The delay moves at constant speed: with the ramp time of
 * 3 ms set here, one sample of delay takes 144 samples at 48 kHz.
 */
#include "engine/dsp/DelayLine.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/StereoAudioProcessingComponent.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace orv::test
{
namespace
{
constexpr int blockSize = 200;

// Leaves out reset(), so a delay requested afterwards is glided to unless the test resets the line
// itself.
void prepareDelay (DelayLine& line, int sampleRate)
{
    line.setMaximumDelay (15.0f);
    line.setRampTimes (3.0f);
    line.setConfiguration ({ sampleRate, 2, 2, blockSize });
    line.prepare();
}

// Delays without applying the gain; a caller who wants it runs the gain ramp over the result.
Signal readDelayed (DelayLine& line, Signal signal)
{
    forEachRaggedBlock (static_cast<int> (signal.size()), blockSize,
                        [&] (int start, int count) { line.readDelayed (&signal[start], &signal[start], count); });
    return signal;
}
} // namespace

TEST (GainRamp, GlidesOnAllChannelsAlikeAndTurnsAtTheValueReached)
{
    GainRamp ramp;
    ramp.setLength (4.0f);
    Signal left (9, 1.0f), right = left;

    const auto play = [&] (float target, int start, int count)
    {
        auto buffer = referTo (left, right, start, count);
        ramp.setTarget (target);
        ramp.applyToBuffer (buffer, count);
    };

    // The ramp starts at 0 and has 4 samples to reach 8, so it moves by 2 a sample. Repeating the
    // target must not start it afresh, or the next value would be 3.5 instead of 4. From 4 down to
    // 0 the step is 1.
    play (8.0f, 0, 1);
    play (8.0f, 1, 1);
    play (0.0f, 2, 2);
    // A target that is not a number leaves the glide to 0 running and never reaches the samples.
    play (std::nanf (""), 4, 5);

    EXPECT_EQ (left, (Signal { 2, 4, 3, 2, 1, 0, 0, 0, 0 }));
    EXPECT_EQ (right, left);
}

TEST (GainRamp, LongGlideStaysBetweenItsEndsAndArrivesWithoutAStep)
{
    constexpr int length = 2880 * 576; // 15 ms of delay at 192 kHz.
    GainRamp ramp;
    // The length now holds for a distance of one, so the way to 2880 takes 2880 times 576 samples.
    ramp.setProportional (true);
    ramp.setLength (576.0f);
    ramp.setTarget (2880.0f);

    Signal values (length + 100, 1.0f);
    forEachRaggedBlock (length + 100, blockSize, [&] (int start, int count) { ramp.applyTo (&values[start], count); });

    EXPECT_TRUE (std::ranges::is_sorted (values));
    // The step is 1/576, but near 2880 neighbouring floats lie 1/4096 apart, about a seventh of
    // that. The limit leaves room for this rounding.
    EXPECT_LT (getLargestStep (values), 1.2f / 576.0f);
    EXPECT_LT (values[length - 2], 2880.0f);
    EXPECT_EQ (values[length - 1], 2880.0f);
}

TEST (DelayLine, DelaysByWholeSamplesWithinItsLimits)
{
    const auto noise = makeNoise (5000);
    DelayLine line;
    prepareDelay (line, 48000);

    // 2.01 ms are 96.48 samples and give 96. 99 ms are held to the maximum of 15 ms, which is 720
    // samples, and a negative delay becomes none.
    for (const auto& [milliseconds, delay] : { std::pair { 0.0f, 0 }, { 2.01f, 96 }, { 99.0f, 720 }, { -1.0f, 0 } })
    {
        line.setDelayAndGain (milliseconds, 1.0f);
        // Without this the line would glide to the new delay and still hold noise from the round
        // before.
        line.reset();
        EXPECT_EQ (readDelayed (line, noise), delayed (noise, delay)) << milliseconds;
    }

    // A request in samples has a limit of its own, 769, which lies above the 720 samples of the
    // maximum in milliseconds.
    for (const auto& [request, delay] : { std::pair { -5, 0 }, { 100'000, 769 } })
    {
        line.setDelaySamples (request);
        line.reset();
        EXPECT_EQ (readDelayed (line, noise), delayed (noise, delay)) << request;
    }
}

TEST (DelayLine, GainGlidesOverAFifthOfASecondAtEveryDelay)
{
    constexpr int rampLength = 9600; // 0.2 s at 48 kHz
    const Signal ones (2 * rampLength, 1.0f);

    for (const float milliseconds : { 0.0f, 2.0f })
    {
        DelayLine line;
        prepareDelay (line, 48000);
        line.setDelayAndGain (milliseconds, 1.0f);
        line.reset();
        // Fills the line with ones, so that the 96 samples read back at 2 ms don't begin with
        // silence that would look like a gain of zero.
        readDelayed (line, Signal (1000, 1.0f));

        line.setGain (0.5f);
        auto output = ones;
        forEachRaggedBlock (static_cast<int> (output.size()), blockSize,
                            [&] (int start, int count)
                            {
                                line.readDelayed (&output[start], &output[start], count);
                                line.getGainRamp().applyTo (&output[start], count);
                            });

        for (int i = 0; i < static_cast<int> (output.size()); ++i)
            ASSERT_NEAR (output[i], 1.0f - 0.5f * std::min (i + 1, rampLength) / rampLength, 1e-5f)
                << milliseconds << " ms, sample " << i;
    }
}

TEST (DelayLine, GlidesAtAConstantSpeedThroughFractionalPositions)
{
    Signal time (8000);
    std::iota (time.begin(), time.end(), 0.0f);

    DelayLine line;
    prepareDelay (line, 48000);
    line.setDelaySamples (48);
    const auto output = readDelayed (line, time);

    // The delay grows by 1/144 a sample and reaches 48 after 6912 samples, well before the end.
    // Index 0 is left out: what comes before it is silence, equal to the first value, so no delay
    // can be seen there.
    for (int i = 1; i < 8000; ++i)
        ASSERT_NEAR (time[i] - output[i], std::min ((i + 1) / 144.0, 48.0), 2e-3) << i;
}

TEST (DelayLine, SetsOffFromRestAsIfItHadHeardAllAlong)
{
    constexpr int rest = 1000;
    Signal time (8000);
    std::iota (time.begin(), time.end(), 0.0f);

    for (const auto reads : { &DelayLine::readDelayed, &DelayLine::readDelayedAdd })
    {
        DelayLine line;
        prepareDelay (line, 48000);
        line.setGain (1.0f);
        line.reset();
        Signal output (time.size());

        forEachRaggedBlock (static_cast<int> (time.size()), blockSize,
                            [&] (int start, int count)
                            {
                                if (start >= rest && start - count < rest)
                                    line.setDelaySamples (48);

                                (line.*reads) (&output[start], &time[start], count);
                            });

        // It passed the input on as it was until the block in which it set off.
        int setOff = 0;

        // Ragged blocks leave open where exactly the request arrived, so the start of the glide is
        // looked up as the first sample that differs from the input.
        while (setOff < rest + blockSize && output[static_cast<size_t> (setOff)] == time[static_cast<size_t> (setOff)])
            ++setOff;

        EXPECT_GE (setOff, rest);

        for (int i = setOff; i < 8000; ++i)
            ASSERT_NEAR (time[i] - output[i], std::min ((i - setOff + 1) / 144.0, 48.0), 2e-3) << i;
    }
}

TEST (DelayLine, SkippingASilenceItHasHeardInFullSoundsLikeReadingIt)
{
    // It heard noise at a delay and then rested at none, so its ring still holds that noise. The silence sets it off
    // again, a few blocks before it may be skipped, or as it is skipped. Only 600 samples of delay are read back.
    constexpr int delay = 600, blocksSkipped = 500;
    const auto noise = makeNoise (100'000);
    const Signal silence (blockSize);

    for (const int setOff : { -4, -1, 0, 1 }) // In blocks from the first that may be skipped.
    {
        std::array<DelayLine, 2> lines; // The first skips what it may.
        std::array<Signal, 2> heard;

        for (auto& line : lines)
        {
            prepareDelay (line, 48000);
            line.setGain (1.0f);
            line.reset();
        }

        const auto play = [&] (const Signal& input, bool mayBeSkipped)
        {
            for (size_t i = 0; i < lines.size(); ++i)
            {
                heard[i].resize (input.size());

                for (int start = 0; start < std::ssize (input); start += blockSize)
                {
                    if (mayBeSkipped && i == 0)
                        lines[i].skipSilence (blockSize);
                    else
                        lines[i].readDelayed (&heard[i][start], &input[start], blockSize);
                }
            }
        };

        const auto setDelay = [&] (int samples)
        {
            for (auto& line : lines)
                line.setDelaySamples (samples);
        };

        // Gliding over 600 samples of delay takes 86400 samples, so 100000 samples of noise are
        // enough to arrive at the delay, and again to come back to none.
        setDelay (delay);
        play (noise, false);
        setDelay (0);
        play (noise, false);

        // One block more than the memory holds, so that the line has heard nothing but silence for
        // its whole length when the skipping starts.
        const int blocksToWait = lines[0].getMemorySamples() / blockSize + 1;

        for (int block = 0; block < blocksToWait + blocksSkipped; ++block)
        {
            if (block == blocksToWait + setOff)
                setDelay (delay);

            // The skipped blocks make up 100000 samples, more than the glide needs, so skipping
            // has to move the delay on just as reading does.
            play (silence, block >= blocksToWait);
        }

        play (noise, false);
        // Guards against a comparison of two silent outputs.
        EXPECT_GT (std::ranges::max (heard[1]), 0.1f);
        EXPECT_EQ (heard[0], heard[1]) << setOff;
    }
}

TEST (DelayLine, TakesTheDelayOfABlockAtOneMoment)
{
    // Another thread asks for a delay and for none again, as fast as it can. Whichever each block picks up, the delay
    // moves by no more than a sample in each sample, and nothing older than it is heard. Long blocks give the other
    // thread time to change its mind within one.
    constexpr int longBlock = 4096;
    DelayLine line;
    line.setMaximumDelay (15.0f);
    // One sample of delay takes one sample of time, so the delay may change by at most 1 from each
    // sample to the next. The limit of 1.2 leaves room for rounding, as floats near 400000 lie
    // 1/32 apart.
    line.setRampTimes (1000.0f / 48000.0f);
    line.setConfiguration ({ 48000, 2, 2, longBlock });
    line.prepare();
    line.setGain (1.0f);

    Signal time (100 * longBlock), output (time.size());
    std::iota (time.begin(), time.end(), 0.0f);
    std::atomic<bool> started { false }, finished { false };

    std::thread asking (
        [&]
        {
            started = true;

            while (! finished.load())
            {
                line.setDelaySamples (100);
                line.setDelaySamples (0);
            }
        });

    // Waits until the requests are coming in; otherwise many blocks could pass before the thread
    // has started.
    while (! started.load())
        std::this_thread::yield();

    float largestStep = 0.0f;

    for (int round = 0; round < 20; ++round)
    {
        // The input starts again at 0, so the high values of the last round have to be gone.
        line.reset();

        for (int start = 0; start < std::ssize (time); start += longBlock)
            line.readDelayed (&output[start], &time[start], longBlock);

        for (size_t i = 1; i < time.size(); ++i)
            largestStep = std::max (largestStep, std::abs (time[i] - output[i] - (time[i - 1] - output[i - 1])));
    }

    finished = true;
    asking.join();
    EXPECT_LT (largestStep, 1.2f);
}

TEST (DelayLine, AddingEqualsReadingAndScaling)
{
    StereoAudioProcessingComponent<DelayLine> lines;

    for (auto& line : lines)
    {
        prepareDelay (line, 48000);
        line.setDelayAndGain (1.0f, 0.5f);
    }

    // Both glide at first, then only the gain, then neither.
    const auto noise = makeNoise (12000);
    // The delay of 48 samples is reached after 6912 samples and the gain after 9600, so 12000
    // samples cover the three phases.
    auto expected = readDelayed (lines[0], noise);
    lines[0].getGainRamp().applyTo (expected.data(), 12000);
    juce::FloatVectorOperations::add (expected.data(), 1.0f, 12000);

    // Starts from ones rather than zeros, to tell adding from overwriting.
    Signal sum (12000, 1.0f);
    forEachRaggedBlock (12000, blockSize,
                        [&] (int start, int count) { lines[1].readDelayedAdd (&sum[start], &noise[start], count); });

    EXPECT_LT (getLargestDifference (sum, expected), 1e-6f);
}

TEST (DelayLine, PreparingForALowerRateKeepsTheDelayInsideTheRing)
{
    DelayLine line;
    prepareDelay (line, 192000);
    line.setDelayAndGain (15.0f, 1.0f);
    line.reset();
    // The delay of 2880 samples from the higher rate is too long for the line prepared now and has
    // to be held to its limit of 769.
    prepareDelay (line, 48000);

    const auto noise = makeNoise (3000);
    EXPECT_EQ (readDelayed (line, noise), delayed (noise, 769));
}
} // namespace orv::test
