#include "engine/dsp/VectorOperations.h"
#include "engine/dsp/Fft.h"
#include "engine/dsp/PanLaw.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <thread>

namespace orv::test
{
TEST (VectorOperations, MeasureLevels)
{
    auto signal = makeNoise (1003);
    signal[5] = std::numeric_limits<float>::quiet_NaN();
    signal.back() = -3.0f;
    EXPECT_EQ (vectors::getPeak (signal), 3.0f);

    // A sum in single precision is several percent off by now.
    EXPECT_NEAR (vectors::getMeanSquare (Signal (4'000'000, 0.1f)), 0.01, 1e-8);
    EXPECT_EQ (vectors::findFirstMaximum (Signal { -9.0f, 2.0f, 1.0f, 2.0f }), 1);
}

TEST (VectorOperations, SilenceAndSamenessAreBitForBit)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto smallest = std::numeric_limits<float>::denorm_min();

    for (const auto& [sample, silent] : { std::pair (0.0f, true),
                                          { -0.0f, true },
                                          { smallest, false },
                                          { nan, false },
                                          { std::numeric_limits<float>::infinity(), false } })
    {
        Signal block (37);
        block[29] = sample;
        EXPECT_EQ (vectors::isExactlySilent (block), silent) << sample;

        auto copy = block;
        EXPECT_TRUE (vectors::areBitIdentical (block, copy)) << "even " << sample;
        copy[29] = sample == 0.0f ? -sample : 0.0f;
        EXPECT_FALSE (vectors::areBitIdentical (block, copy)) << sample;
    }
}

TEST (VectorOperations, HammingWindowIsSymmetric)
{
    Signal window (5, 1.0f);
    vectors::applyHammingWindow (window);
    EXPECT_LT (getLargestDifference (window, Signal { 0.08f, 0.54f, 1.0f, 0.54f, 0.08f }), 1e-6f);
}

TEST (VectorOperations, CrossCorrelationEqualsThePlainSum)
{
    constexpr int length = 500, lowestLag = -40, numLags = 130;
    const auto a = makeNoise (length, 1), b = makeNoise (length, 2);
    Signal expected (numLags);

    for (int j = 0; j < numLags; ++j)
        for (int i = 0; i < length; ++i)
            if (juce::isPositiveAndBelow (i + lowestLag + j, length))
                expected[j] += a[i] * b[i + lowestLag + j];

    EXPECT_LT (getLargestDifference (vectors::crossCorrelate (a, b, lowestLag, numLags), expected), 1e-4f);
}

TEST (FftRealTransform, RoundTripsWhileOtherThreadsMakeAndDropPlans)
{
    const auto roundTrips = []
    {
        for (int round = 0; round < 40; ++round)
        {
            const int size = 64 << (round % 4);
            const auto signal = makeNoise (size);
            std::vector<std::complex<float>> bins (size / 2 + 1);
            Signal result (size);

            FftRealTransform transform (size);
            transform.forward (signal, bins);
            transform.inverse (bins, result);
            EXPECT_LT (getLargestDifference (result, signal), 1e-5f);
        }
    };

    const std::jthread first (roundTrips), second (roundTrips), third (roundTrips);
}

TEST (PanLaw, KeepsTheCentreAtItsLevelAndStaysFinite)
{
    EXPECT_NEAR (panLaw.getChannelGain (0, 0.5f), 0.99881f, 1e-5f);
    EXPECT_FLOAT_EQ (panLaw.getChannelGain (0, 0.0f), 1.4125375f);
    EXPECT_EQ (panLaw.getChannelGain (1, 0.0f), 0.0f);
    EXPECT_EQ (panLaw.getChannelGain (0, 7.0f), 0.0f);
    EXPECT_EQ (panLaw.getChannelGain (1, std::nanf ("")), panLaw.getChannelGain (1, 0.5f));
}
} // namespace orv::test
