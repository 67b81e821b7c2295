/*
 * Compares two block convolvers with a direct sum and checks how stored impulse responses are
 * resampled and shared. The convolvers answer late by a fixed number of samples, whatever the
 * block size of the caller, so expected signals are delayed to match. Single-tap responses turn a
 * convolver into a plain gain, which makes morphing and wandering between responses visible as
 * numbers. Frequency responses are compared where the sample rates differ, since the samples
 * themselves can't be.
 */
#include "engine/dsp/FftConvolver.h"
#include "engine/dsp/ReflectionConvolver.h"
#include "engine/dsp/ReflectionIR.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <set>

namespace orv::test
{
namespace
{
// Sums in double precision, so that the error measured is that of the convolver under test. The
// tail beyond the end of the signal is cut off, as play() returns no more than it was given.
Signal convolvePlainly (const Signal& signal, const Signal& response)
{
    std::vector<double> sums (signal.size() + response.size());

    for (std::size_t i = 0; i < signal.size(); ++i)
        for (std::size_t k = 0; k < response.size(); ++k)
            sums[i + k] += static_cast<double> (signal[i]) * response[k];

    return { sums.begin(), sums.begin() + std::ssize (signal) };
}

// Input and output are the same memory, so this also checks that a convolver works in place.
Signal play (auto& convolver, Signal signal, int blockSize)
{
    forEachRaggedBlock (static_cast<int> (signal.size()), blockSize,
                        [&] (int start, int count) { convolver.process (&signal[start], &signal[start], count); });
    return signal;
}

// Evaluates the Fourier sum at a single frequency. The phase counts samples of the given rate, so
// results for different rates can be compared directly.
std::complex<double> getResponseAt (const Signal& response, double hertz, int sampleRate)
{
    std::complex<double> sum;

    for (int i = 0; i < std::ssize (response); ++i)
        sum += static_cast<double> (response[i]) * std::polar (1.0, -2.0 * std::numbers::pi * hertz * i / sampleRate);

    return sum;
}
} // namespace

TEST (FftConvolver, EqualsAPlainConvolutionOneBlockLate)
{
    const auto input = makeNoise (3000, 1), response = makeNoise (128, 2);
    const auto expected = delayed (convolvePlainly (input, response), 128);

    FftConvolver convolver;
    convolver.setImpulseResponse (response);

    for (const int blockSize : { 1, 7, 32, 64, 128, 500 })
    {
        // Preparing again has to clear what the previous block size left behind, as the output is
        // compared from its first sample.
        convolver.prepare (blockSize);
        EXPECT_LT (getLargestDifference (play (convolver, input, blockSize), expected), 2e-5f) << blockSize;
    }
}

TEST (FftConvolver, MorphsInFiftyEvenStepsFromWhereverItIs)
{
    FftConvolver convolver;
    convolver.setImpulseResponse (Signal { 1.0f });
    convolver.prepare (128);

    // The gain of a block shows one block later.
    const Signal ones (128, 1.0f);
    // The list starts with a zero because the first block out is still silent.
    Signal output (128), gains, expected { 0.0f };

    const auto morph = [&] (float from, float to, int numBlocks)
    {
        convolver.setImpulseResponse (Signal { to });

        for (int block = 1; block <= numBlocks; ++block)
        {
            convolver.process (ones.data(), output.data(), 128);
            gains.push_back (output[64]);
            expected.push_back (std::lerp (from, to, static_cast<float> (std::min (block, 50)) / 50.0f));
        }
    };

    // 25 of 50 steps take the gain from 1 halfway to 3, so the second morph sets off from 2. Its
    // first block has 2 - 3/50 = 1.94, and its last ten blocks stay at -1.
    morph (1.0f, 3.0f, 25);
    morph (2.0f, -1.0f, 60);
    // The gain of the last block would be heard in a block that is never played.
    expected.pop_back();
    EXPECT_LT (getLargestDifference (gains, expected), 1e-5f);
}

TEST (ReflectionConvolver, EqualsAPlainConvolutionAtEveryRate)
{
    for (const int sampleRate : commonSampleRates)
    {
        const int length = ReflectionIR::getLength (sampleRate);
        const auto input = makeNoise (4 * length, 1), response = makeNoise (length, 2);
        const auto expected = delayed (convolvePlainly (input, response), length);

        for (const int blockSize : { 1, 100, 4096 })
        {
            ReflectionConvolver convolver;
            // With the same response at both ends, all variants are alike, so the wandering
            // between them can't disturb the comparison.
            convolver.prepare (std::make_shared<ImpulseResponseMorphTable> (response, response, length, 100),
                               blockSize);
            EXPECT_LT (getLargestDifference (play (convolver, input, blockSize), expected), 1e-4f) << sampleRate;
        }
    }
}

TEST (ReflectionConvolver, WandersOneVariantABlockBetweenItsResponses)
{
    constexpr int length = 16, numBlocks = 2000;
    ReflectionConvolver convolver;
    convolver.prepare (std::make_shared<ImpulseResponseMorphTable> (Signal { 10.0f }, Signal { 14.0f }, length, 5),
                       length);

    const auto output = play (convolver, Signal (length * numBlocks, 1.0f), length);
    // The first block is the latency and holds no gain yet.
    const auto gains = std::span (output).subspan (length);
    std::set<long> tenths;

    // Five variants between 10 and 14 lie one apart. Counting in tenths would reveal values in
    // between: a blend of two variants at 10.5 would add 105 to the set.
    for (const float gain : gains)
        tenths.insert (std::lround (10.0f * gain));

    EXPECT_EQ (tenths, (std::set<long> { 100, 110, 120, 130, 140 }));
    EXPECT_NEAR (getLargestStep (gains), 1.0f, 1e-4f);
}

TEST (ReflectionIR, ResamplingKeepsLevelAndTiming)
{
    auto stored = makeImpulse (512, 40);
    // A second peak close to the end shows whether resampling cuts the response short.
    stored[500] = 0.3f;

    for (const int sampleRate : commonSampleRates)
    {
        const auto resampled = ReflectionIR::resample (stored, sampleRate);

        // One sample of delay would turn 4 kHz by half a radian.
        for (const double hertz : { 100.0, 1000.0, 4000.0 })
            EXPECT_LT (std::abs (getResponseAt (resampled, hertz, sampleRate) - getResponseAt (stored, hertz, 48000)),
                       0.05)
                << hertz << " Hz at " << sampleRate;
    }
}

TEST (ReflectionIR, AStoredPairHasTheSameGainAtEveryRate)
{
    for (const int sampleRate : commonSampleRates)
    {
        ReflectionConvolver convolver;
        convolver.prepare (ReflectionIR { "Diffusor_IR1_wav", "Diffusor_IR2_wav" }.create (sampleRate), 64);
        const auto response = play (convolver, makeImpulse (3 * convolver.getLatencySamples()), 64);

        // The diffusor is flat, with unit energy.
        double meanPower = 0.0;

        // Averages the power at 100 frequencies. The latency of the convolver turns only the
        // phase, which the power leaves out.
        for (int hertz = 100; hertz <= 10000; hertz += 100)
            meanPower += std::norm (getResponseAt (response, hertz, sampleRate)) / 100.0;

        EXPECT_NEAR (10.0 * std::log10 (meanPower), 0.0, 0.5) << sampleRate;
    }
}

TEST (ReflectionIR, IsSharedByRateAndFreedWithItsLastUser)
{
    const ReflectionIR pair { "Diffusor_IR1_wav", "Diffusor_IR2_wav" };
    auto table = pair.create (48000);
    // The tables made for these two comparisons die with their lines, so the variable is the only
    // owner left when it is reset. A cache that kept a table alive by itself would fail here.
    EXPECT_EQ (pair.create (48000), table);
    EXPECT_NE (pair.create (44100), table);

    const std::weak_ptr watcher = table;
    table.reset();
    EXPECT_TRUE (watcher.expired());
}

TEST (ReflectionIR, AMissingResponseIsSilent)
{
    ReflectionConvolver convolver;
    convolver.prepare (ReflectionIR { "Missing_wav", "Missing_wav" }.create (96000), 64);
    EXPECT_EQ (play (convolver, makeNoise (3000), 64), Signal (3000));
}
} // namespace orv::test
