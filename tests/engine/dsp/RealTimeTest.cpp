/*
 * Runs the signal path on the test's thread while a second thread keeps changing its settings. One
 * test counts allocations during processing, one checks that data handed from thread to thread
 * arrives whole, and one that a silent path belongs to the controlling thread alone. The second
 * thread is stopped and joined by the destructor of its handle, so the handle is declared after
 * the objects that it works on.
 */
#include "engine/dsp/Bypasser.h"
#include "engine/dsp/DelayLine.h"
#include "engine/dsp/FftConvolver.h"
#include "engine/dsp/ReflectionConvolver.h"
#include "engine/dsp/ReflectionIR.h"
#include "engine/dsp/ReflectionTapDelay.h"
#include "engine/dsp/SilenceCrossFadeBypasser.h"
#include "support/AllocationTrap.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <thread>

namespace orv::test
{
namespace
{
constexpr int blockSize = 256;
constexpr PlaybackConfiguration configuration { 8000, 2, 2, blockSize }; // A low rate, so that many fades end.

/** Calls control (round) on a second thread for as long as it lives. */
std::jthread keepCalling (auto control)
{
    // The thread keeps its own copy of the callable, but what that captured by reference has to
    // outlive the handle.
    return std::jthread (
        [control] (std::stop_token stop)
        {
            for (int round = 0; ! stop.stop_requested(); ++round)
            {
                control (round);
                std::this_thread::yield();
            }
        });
}
} // namespace

TEST (SignalBlocks, NeitherAllocateNorFreeWhileAnotherThreadChangesEverything)
{
    SingleChannelBypasser bypasser (reportedLatencySamples);
    FftConvolver filter;
    DelayLine line;
    ReflectionTapDelay taps;
    std::array<ReflectionConvolver, 3> convolvers;

    bypasser.prepare (configuration);
    filter.prepare (blockSize);
    line.setMaximumDelay (15.0f);
    line.setRampTimes (3.0f);
    taps.setMaximumDelay (1000);

    AudioProcessingComponentList components;
    components.add (line);
    components.add (taps);
    components.setConfigurationAll (configuration);
    components.prepareAll();

    // Makes responses of 512, 1024 and 2048 samples, so that convolvers of different length run
    // side by side.
    for (int length = 512; auto& convolver : convolvers)
    {
        convolver.prepare (std::make_shared<ImpulseResponseMorphTable> (makeNoise (9), makeNoise (5), length, 100), 32);
        length *= 2;
    }

    std::atomic<int> numChanges = 0;
    // These calls allocate freely, for instance for the noise and the taps. The trap further down
    // must still read zero, as it is the processing thread that may not allocate.
    const auto control = keepCalling (
        [&] (int round)
        {
            bypasser.setBypassed (round % 2 == 0);
            filter.setImpulseResponse (makeNoise (128, round));
            line.setDelayAndGain (static_cast<float> (round % 16), static_cast<float> (round % 3));
            taps.setTaps (std::vector<ReflectionTap> (round % 30, { round % 1000, 0.1f }));
            numChanges.store (round, std::memory_order_relaxed);
        });

    const auto noise = makeNoise (blockSize);
    Signal signal (blockSize);
    // Set after the buffers are made, so that it sees nothing but the loop.
    const AllocationTrap trap;

    // Goes on beyond 2000 blocks if need be, until the other thread has got through 200 rounds of
    // changes.
    for (int block = 0; block < 2000 || numChanges.load (std::memory_order_relaxed) < 200; ++block)
    {
        // Runs through the block lengths from 1 to 256 in turn.
        const int count = 1 + block % blockSize;
        bypasser.captureDry (noise.data(), count);

        if (block % 500 == 0)
        {
            filter.reset();
            line.reset();
        }

        filter.process (noise.data(), signal.data(), count);
        line.readDelayedAdd (signal.data(), noise.data(), count);
        taps.process (signal.data(), signal.data(), count);

        for (auto& convolver : convolvers)
            convolver.process (signal.data(), signal.data(), count);

        bypasser.mixDry (signal.data(), count);
        ASSERT_TRUE (std::ranges::all_of (signal, [] (float sample) { return std::isfinite (sample); }));
    }

    EXPECT_EQ (trap.getCount(), 0);
}

TEST (Handover, DeliversWholeDataInOrder)
{
    Handover<std::vector<int>> handover;
    const auto control =
        keepCalling ([&] (int round) { handover.publish ([&] (auto& slot) { slot.assign (64, round); }); });

    for (int last = -1, numTaken = 0; numTaken < 200; std::this_thread::yield())
    {
        if (const auto* data = handover.take())
        {
            // Rounds may be skipped when the writer is faster, but must not repeat or go back.
            // Starting from -1 lets round 0 pass.
            ASSERT_GT (data->front(), last);
            last = data->front();
            // The writer fills a slot with a single number, so a mixture would show that it was
            // read while being written.
            ASSERT_EQ (std::ranges::count (*data, last), 64);
            ++numTaken;
        }
    }
}

TEST (SilenceCrossFadeBypasser, GivesThePathToOneThreadAtATime)
{
    SilenceCrossFadeBypasser bypasser;
    bypasser.setConfiguration (configuration);
    bypasser.prepare();

    // Shared without a lock or an atomic: only the state of the bypasser keeps the two threads
    // from using it at once.
    Signal path (blockSize, 1.0f);
    juce::AudioBuffer<float> buffer (2, blockSize);

    const auto audio = keepCalling (
        [&] (int)
        {
            if (bypasser.beginBlock() != SilenceCrossFadeBypasser::State::silent)
            {
                EXPECT_EQ (std::ranges::count (path, 1.0f), blockSize);
            }

            buffer.clear();
            // Runs in silent blocks too. It carries the fade forward, and the waiting loop below
            // ends only once the fade out is done.
            bypasser.applyFade (buffer, blockSize);
        });

    for (int round = 0; round < 100; ++round)
    {
        bypasser.setSilent (false);
        std::this_thread::yield();
        bypasser.setSilent (true);

        while (! bypasser.isSilent())
            std::this_thread::yield();

        // This frees the old samples and leaves zeros for a moment. An audio block that used the
        // path now would count fewer than 256 ones.
        path = Signal (blockSize);
        std::this_thread::yield();
        std::ranges::fill (path, 1.0f);
    }
}
} // namespace orv::test
