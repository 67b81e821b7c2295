/*
 * Stress tests that let threads play, edit, create and destroy tracks at the same time, while the
 * test's own thread waits for counters to show enough progress. Worker threads report through
 * atomics, and the expectations on sound and order are checked once they have been joined. The
 * first test runs many tracks under two editors with short-lived guests coming and going; the
 * second has one track prepared, reset and released by other threads while it plays.
 */
#include "support/Listening.h"
#include "support/TestWindow.h"

#include <deque>
#include <thread>

namespace orv::test
{
namespace
{
/** Everything that a host may do at once, on the real timers. It is the sanitizers that judge most of this. */
TEST (Churn, InstancesComeAndGoWhileOthersPlayUnderTwoEditors)
{
    constexpr size_t numPlaying = 64, numAudioThreads = 4;
    constexpr int blockSize = 128, roundsWanted = 40;

    // A deque builds each track in place and does not move it as it grows, so the references that
    // editors and threads hold stay valid.
    std::deque<Track> playing;

    while (playing.size() < numPlaying)
        playing.emplace_back (48000, blockSize);

    const OpenEditor lastingEditor (playing[0]);
    std::optional<OpenEditor> passingEditor (playing[1]);
    // The first two count guests made and deleted, the third counts edits.
    std::array<std::atomic<int>, 3> rounds {};
    std::array<std::atomic<bool>, numPlaying> hasSounded {};
    std::atomic<bool> allFinite { true };
    // Declared after everything the steps refer to, so the threads are stopped and joined before
    // any of that is destroyed.
    std::vector<std::jthread> threads;

    const auto repeat = [&] (auto step)
    {
        // The seed is the number of threads so far, 0 to 6, which gives each thread a random
        // sequence of its own that is the same in every run.
        threads.emplace_back (
            [step, seed = std::ssize (threads)] (std::stop_token stop)
            {
                for (juce::Random random (seed); ! stop.stop_requested(); juce::Thread::sleep (2))
                    step (random);
            });
    };

    const auto noise = makeNoise (blockSize);
    const auto pick = [&] (juce::Random& random) -> Track& { return playing[size_t (random.nextInt (numPlaying))]; };

    for (size_t first = 0; first < numAudioThreads; ++first)
        repeat (
            [&, first] (juce::Random& random)
            {
                // Each thread strides by four from its own start, the second taking tracks 1, 5, 9
                // up to 61, so no two audio threads process the same track.
                for (auto i = first; i < numPlaying; i += numAudioThreads)
                {
                    playing[i].processor().getParameters()[random.nextInt (5)]->setValue (random.nextFloat());
                    const auto energy = getEnergyDb (play (playing[i], noise).left);

                    if (! std::isfinite (energy))
                        allFinite = false;

                    // Stays set once a track has been heard, since later random parameters may
                    // well silence it again.
                    if (energy > -100.0)
                        hasSounded[i] = true;
                }
            });

    // Two threads make short-lived copies, and delete them with their own threads still at work.
    for (auto* count : { &rounds[0], &rounds[1] })
        repeat (
            [&, count] (juce::Random& random)
            {
                Track guest (44100, blockSize);
                guest.restore (pick (random).save());
                // True for about one guest in eight.
                guest.store().setValue (parameters::solo, random.nextInt (8) == 0);
                guest.store().getMeteringRegistry().startSignalListeners();
                guest.processor().setNonRealtime (random.nextBool());

                // 512 samples at once, for a guest made with a block size of 128.
                auto oversized = makeNoise (4 * blockSize), right = oversized;
                auto block = referTo (oversized, right, 0, 4 * blockSize);
                guest.process (block);

                // Half of the guests go at once, the others after 60 ms.
                juce::Thread::sleep (random.nextInt (2) * 60);
                ++*count;
            });

    repeat (
        [&] (juce::Random& random)
        {
            auto& track = pick (random);
            const auto before = track.save();

            track.store().setValue (parameters::groupId, 1 + random.nextInt (3));
            // From -2 to 67, so it also asks for indices below zero and beyond the 64 playing
            // tracks.
            track.instance().setPositionIndex (random.nextInt (70) - 2);
            moveSource (track, { 10.0f * random.nextFloat(), 10.0f * random.nextFloat(), 1.0f });

            // Half of the time the edits above are undone by restoring the whole state, while the
            // track may be playing.
            if (random.nextBool())
                track.restore (before);

            if (random.nextInt (10) == 0)
            {
                track.groupStore (2).setValue (parameters::roomId,
                                               RoomRegistry::getAllRooms()[size_t (random.nextInt (10))]->getId());
                chooseMicrophones (track, 1 + random.nextInt (16));
            }

            juce::Thread::sleep (50);
            ++rounds[2];
        });

    for (int reopened = 0; reopened < 4; ++reopened)
    {
        // With 40 rounds wanted, the four passes wait for 10, 20, 30 and 40 on every counter,
        // which spreads the reopening over the whole run.
        const auto hasDoneItsShare = [=] (const auto& count) { return count >= roundsWanted * (reopened + 1) / 4; };
        EXPECT_TRUE (waitUntil ([&] { return std::ranges::all_of (rounds, hasDoneItsShare); }));

        lastingEditor->createComponentSnapshot (lastingEditor->getLocalBounds());
        // Destroys the old editor before it builds the new one on the same track.
        passingEditor.emplace (playing[1]);
    }

    // Keeps the four audio threads, which were added first, and joins the guest and edit threads.
    // Adding another kind of thread before the audio threads would break this.
    threads.resize (numAudioThreads);
    EXPECT_TRUE (waitUntil ([&] { return std::ranges::all_of (hasSounded, std::identity()); }));
    threads.clear();
    EXPECT_TRUE (allFinite);

    const auto listed = playing[0].global().getRegistry().getInstances();
    // The guests are gone by now, so only the playing tracks may be listed.
    EXPECT_EQ (listed.size(), numPlaying);
    // Finds the first neighbours that do not ascend, so reaching the end means strictly rising
    // positions: 3, 5, 5 would fail on the duplicate.
    EXPECT_EQ (std::ranges::adjacent_find (listed, std::greater_equal(), &PluginInstance::getPositionIndex),
               listed.end());
}

/** Some hosts prepare, reset and release on threads of their own while their audio thread plays on. */
TEST (Churn, PreparingAndResettingOnOtherThreadsLeavesEveryBlockWhole)
{
    Track track (48000, 256);
    std::atomic<int> preparations { 0 }, blocks { 0 };
    std::atomic<bool> allFinite { true };
    std::vector<std::jthread> threads;

    threads.emplace_back (
        [&] (std::stop_token stop)
        {
            // Block sizes run from 64 to 575, so the 256 samples played below are at times more
            // than was last prepared for.
            for (juce::Random random (1); ! stop.stop_requested(); ++preparations)
                track.processor().prepareToPlay (random.nextBool() ? 44100.0 : 48000.0, 64 + random.nextInt (512));
        });

    threads.emplace_back (
        [&] (std::stop_token stop)
        {
            for (; ! stop.stop_requested(); juce::Thread::sleep (1))
            {
                track.processor().reset();
                track.processor().releaseResources();
            }
        });

    threads.emplace_back (
        [&] (std::stop_token stop)
        {
            for (const auto noise = makeNoise (256); ! stop.stop_requested(); ++blocks)
            {
                auto left = noise, right = noise;
                auto block = referTo (left, right, 0, 256);
                track.process (block);
                // Only this thread writes the flag, so reading and then writing it loses nothing.
                // The sum is not finite if either channel's energy is not.
                allFinite = allFinite && std::isfinite (getEnergyDb (left) + getEnergyDb (right));
            }
        });

    EXPECT_TRUE (waitUntil ([&] { return preparations > 200 && blocks > 2000; }));
    threads.clear();
    EXPECT_TRUE (allFinite);
}
} // namespace
} // namespace orv::test
