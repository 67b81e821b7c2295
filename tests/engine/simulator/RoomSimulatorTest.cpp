/*
 * Plays sound through whole instances and judges what comes out. RoomSimulation sends impulses,
 * clicks and noise through a track and compares pulse heights, arrival times and energies with
 * calculated figures. LivePlayback feeds a steady low tone in real-time steps, moving the timers
 * along with it, and looks for clicks, allocations and non-finite samples while settings change.
 * Both fixtures own one track that is prepared at 48 kHz, and changes made to it add up within a
 * test, so the order of the steps matters.
 */
#include "engine/dsp/AudioRandom.h"
#include "engine/simulator/SoundSourceManager.h"
#include "support/AllocationTrap.h"
#include "support/CalculatedFigures.h"
#include "support/Listening.h"

#include <complex>

namespace orv::test
{
namespace
{
// Each turns one part off and leaves the other switches at their defaults.
constexpr RoomSimulatorSetup directOnly { .earlyReflectionsOn = false }, reflectionsOnly { .directSignalOn = false };

struct RoomSimulation : Session
{
    // The default length is half a second at 48 kHz.
    Stereo getImpulseResponse (int length = 24000) { return bounce (track, makeImpulse (length)); }

    /** The gain of the left output at one frequency. */
    double measureDb (double hertz)
    {
        // Sums the first 1024 samples against a rotating phasor, which is the Fourier transform at
        // one frequency. The rate is read from the processor, so this stays right after prepare
        // has changed it.
        const auto rate = track.processor().getSampleRate();
        std::complex<double> sum;

        for (int i = 0; const auto sample : getImpulseResponse (1024).left)
            sum += std::polar (1.0, 2.0 * std::numbers::pi * hertz * i++ / rate) * double { sample };

        return 20.0 * std::log10 (std::abs (sum));
    }

    /** How much louder the left output is than a soft click, which is the same sound at every rate. */
    double measureLoudnessDb()
    {
        // The click is half a period of 2 kHz, or 12 samples at 48 kHz, followed by silence up to
        // a third of a second. Energy is summed over samples and grows with the rate, so the
        // click's own energy is subtracted.
        const auto rate = static_cast<int> (track.processor().getSampleRate());
        auto click = makeSine (rate / 4000, 2000.0, rate);
        click.resize (static_cast<size_t> (rate / 3));

        return getEnergyDb (bounce (track, click).left) - getEnergyDb (click);
    }

    Track track { 48000, 256 };
};

// The response is taken by value because each expected pulse is set to zero once it has been
// compared. What is left must be silence, so a pulse that was not listed fails as well.
void expectOnlyThesePulses (Signal response, std::initializer_list<std::pair<size_t, double>> pulses)
{
    for (const auto& [position, height] : pulses)
        EXPECT_NEAR (std::exchange (response[position], 0.0f), height, 2e-4) << position;

    EXPECT_LT (getEnergyDb (response), -120.0);
}

/** The paths that the instance renders from its own stores, against the state of its group's pipeline. */
std::vector<SourceCapsulePaths> renderPaths (Track& track)
{
    // The manager needs the playback configuration before it can catch up, and the frame is there
    // to take only after that. Without a frame the list is empty.
    SoundSourceManager renderer (track.store(), track.global().getInstanceGroups());
    renderer.playbackConfigurationChanged ({ .sampleRate = 48000, .numInputs = 2, .numOutputs = 2, .blockSize = 256 });
    renderer.catchUp();
    auto frame = renderer.takePendingFrame();
    return frame ? std::move (frame->pathLists) : std::vector<SourceCapsulePaths> {};
}

// The figures of this test and the next two were calculated independently of this code.
TEST_F (RoomSimulation, AnInstanceFindsTheCalculatedPathsAndTaps)
{
    auto entries = renderPaths (track);
    // A fatal failure in the helper ends the test here, before front() is called on the entries.
    ASSERT_NO_FATAL_FAILURE (calculated::expectDefaultScene (entries));

    auto& left = entries.front();
    // The taps are compared for the direct sound and first-order reflections only, so the later
    // orders are dropped first.
    std::erase_if (left.paths, [] (const auto& path) { return path.getOrder() > 1; });
    calculated::expectDefaultFirstOrderTaps (RoomRegistry::getDefaultRoom().renderSpecification (left));

    track.groupStore().setValue (parameters::roomId, churchId);
    chooseMicrophones (track, deccaTreeId);
    useAStereoPair (track);
    moveSource (track, { 2, 5, 1.5f });
    std::vector<size_t> numReflections;

    // One is taken off for the direct path. Two sources and three capsules give four entries, not
    // six, because each source feeds only its own side and the centre.
    for (const auto& entry : renderPaths (track))
        numReflections.push_back (entry.paths.size() - 1);

    EXPECT_THAT (numReflections, testing::ElementsAre (23, 24, 25, 26));
}

TEST_F (RoomSimulation, DirectSoundOfTheDefaultSceneIsOnePulse)
{
    setSwitches (track, directOnly);
    setAir (track, { .off = true });
    const auto [left, right] = getImpulseResponse();

    // The pulse comes at 192, the delay that unpositioned sound has as well, so the flight time of
    // the direct sound is not heard.
    expectOnlyThesePulses (left, { { 192, 1.3073 } });
    expectOnlyThesePulses (right, { { 192, 1.3073 } });
}

TEST_F (RoomSimulation, APairReachesEachCapsuleOfTheTreeInItsOwnTime)
{
    setSwitches (track, directOnly);
    setAir (track, { .off = true });
    track.groupStore().setValue (parameters::roomId, churchId);
    chooseMicrophones (track, deccaTreeId);
    edit<MicrophoneMixerParameters> (track.groupStore(), parameters::microphoneMixer,
                                     [] (auto& mixer)
                                     {
                                         // Setting the levels to 0 dB takes the mixer's gain out
                                         // of the figures below. The list is first made as long as
                                         // the tree's three channels.
                                         mixer.channels.resize (3);

                                         for (auto& channel : mixer.channels)
                                             channel.levelDb = 0.0f;
                                     });
    useAStereoPair (track);
    moveSource (track, { 2, 5, 1.5f });
    const auto [left, right] = getImpulseResponse();

    // Times count from the earliest arrival at 192. On the left the others follow after 77 and 287
    // samples, about 1.6 and 6 ms; on the right after 77 and 156.
    expectOnlyThesePulses (left, { { 192, 0.4803 }, { 269, 0.4368 }, { 479, 1.0247 } });
    expectOnlyThesePulses (right, { { 192, 0.4803 }, { 269, 0.4368 }, { 348, 1.1743 } });
}

TEST_F (RoomSimulation, FloorReflectionArrivesWithItsGainAtItsTime)
{
    setSwitches (track, reflectionsOnly);
    setAir (track, { .off = true });
    // The tap's gain times factors of 4.5 dB and 3 dB: 0.1506 * 1.678804 * 1.4125375 = 0.357, or
    // about -8.9 dB.
    const auto expectedDb = 20.0 * std::log10 (0.1506 * 1.678804 * 1.4125375);

    // 25.96 ms less the convolver's 512 samples, on the grid of 4; then the convolver again, and the latency.
    constexpr auto start = 732 + 512 + 192;
    // The response must be silent up to sample 1436, have its peak 2.04 ms or about 98 samples
    // later, and hold the expected energy within 512 samples.
    const auto response = getImpulseResponse().left;
    const std::span floor (response.data() + start, 512);
    const auto strongest = std::ranges::max_element (floor, {}, [] (float sample) { return std::abs (sample); });

    EXPECT_LT (getEnergyDb (std::span (response).first (start)), -110.0);
    EXPECT_NEAR (static_cast<double> (strongest - floor.begin()) / 48.0, 2.04, 0.03);
    EXPECT_NEAR (getEnergyDb (floor), expectedDb, 1.0);

    // The diffusor spreads it over one more response, a block later.
    track.store().setValue (parameters::removeTransients, true);
    const auto diffused = getImpulseResponse().left;

    // The window starts 512 samples later and is twice as long, since the sound is spread out. The
    // energy must stay the same.
    EXPECT_LT (getEnergyDb (std::span (diffused).first (start + 512)), -110.0);
    EXPECT_NEAR (getEnergyDb (std::span (diffused).subspan (start + 512, 1024)), expectedDb, 1.0);
}

TEST_F (RoomSimulation, EveryRoomSoundsThroughEverySetup)
{
    // The same track goes through all the combinations, so each one also has to replace what the
    // one before it left behind.
    for (const auto* room : RoomRegistry::getAllRooms())
    {
        for (int setup = 1; setup <= MicrophoneSetup::numSetups; ++setup)
        {
            SCOPED_TRACE (room->getName() + " " + juce::String (setup));
            track.groupStore().setValue (parameters::roomId, room->getId());
            chooseMicrophones (track, setup);
            const auto [left, right] = getImpulseResponse (9600);

            for (const auto& side : { std::span (left), std::span (right) })
            {
                EXPECT_THAT (getEnergyDb (side), testing::AllOf (testing::Gt (-12.0), testing::Lt (15.0)));
                // The direct sound is over by sample 512. After that there must be sound if the
                // room has a reflection response, and silence if it has none.
                EXPECT_EQ (getEnergyDb (side.subspan (512)) > -60.0, room->createReflectionIR().has_value());
            }
        }
    }
}

TEST_F (RoomSimulation, ASourceOnACapsuleIsLoudButFinite)
{
    chooseMicrophones (track, 11);
    moveSource (track, { 0, -3, 2.5f });
    setSwitches (track, directOnly);
    setAir (track, { .off = true });

    // With no distance left the gain stops at 4 / 0.1 = 40. The same 4.5 dB and 3 dB as for the
    // floor reflection bring the pulse to about 94.9.
    EXPECT_NEAR (getImpulseResponse().left[192], 4.0 / 0.1 * 1.678804 * 1.4125375, 0.01);
}

TEST_F (RoomSimulation, DryWetAndLevelsWeighDirectSoundAgainstReflections)
{
    // Splits the response at sample 512, where the direct sound has ended and the reflections have
    // not begun.
    const auto measure = [&]
    {
        const auto response = getImpulseResponse().left;
        return std::pair (getEnergyDb (std::span (response).first (512)),
                          getEnergyDb (std::span (response).subspan (512)));
    };

    const auto [direct, reflected] = measure();
    // Each row is the setting, the change of the direct sound and the change of the reflections in
    // dB. At -50 the reflections are halved, which is -6.02 dB, and at 50 the direct sound is;
    // both rows expect 1.5 dB on top for the reflections.
    const std::tuple<double, double, double> cases[] = { { -50, 0.0, -6.02 + 1.5 }, { 50, -6.02, 1.5 } };

    for (const auto& [dryWet, directChange, reflectedChange] : cases)
    {
        track.groupStore().setValue (parameters::globalDryWet, dryWet);
        // Direct sound repeats exactly, while the reflections vary at random with the room's
        // responses and need a wider tolerance.
        EXPECT_NEAR (measure().first - direct, directChange, 0.01);
        EXPECT_NEAR (measure().second - reflected, reflectedChange, 0.5);
    }

    // A value far out of range must act as fully wet: the direct sound vanishes and the
    // reflections stay finite.
    track.groupStore().setValue (parameters::globalDryWet, 1e30);
    track.store().setValue (parameters::earlyReflectionsLevel, -10.0);
    EXPECT_LT (measure().first, -100.0);
    EXPECT_NEAR (measure().second - reflected, -7.0, 0.5);
}

TEST_F (RoomSimulation, UnpositionedDirectSoundIsTheInputAndPassesTheMixerBy)
{
    setSwitches (track, { .directSignalPositioned = false, .earlyReflectionsOn = false });
    setAir (track, { .off = true });
    // The far position and the mixer must have no effect. The level of -4.5 dB cancels the 4.5 dB
    // found in the positioned figures, so the output equals the input 192 samples later.
    moveSource (track, { -8, 10, 1 });
    track.store().setValue (parameters::directSignalLevel, -4.5);
    const auto noise = makeNoise (1000);

    EXPECT_LT (getLargestDifference (bounce (track, noise).right, delayed (noise, 192)), 1e-6);
}

TEST_F (RoomSimulation, MixerSoloSilencesAChannelThatIsAddedLater)
{
    // Solo is set before the tree brings its own channels. Channel 0 is heard on the left alone,
    // so anything on the right comes from a channel that ignored the solo.
    edit<MicrophoneMixerParameters> (track.groupStore(), parameters::microphoneMixer,
                                     [] (auto& mixer) { mixer.channels[0].solo = true; });
    chooseMicrophones (track, deccaTreeId);
    const auto [left, right] = getImpulseResponse();

    EXPECT_GT (getEnergyDb (left), 0.0);
    EXPECT_LT (getEnergyDb (right), -200.0);
}

TEST_F (RoomSimulation, AirDullsTheTrebleAndItsLiftStaysOutOfTheMidrange)
{
    setSwitches (track, directOnly);
    // The height of the default scene's pulse without air serves as the reference at every rate.
    const auto flat = 20.0 * std::log10 (1.3073);

    // 79.85 m at 0.1596 dB a metre and a fifth more.
    setAir (track, { .amount = 100.0 });
    EXPECT_NEAR (measureDb (10000.0) - flat, -15.29, 0.1);

    // The opposite amount lifts the treble by only about half as much as 100 dulls it, and 1 kHz
    // must stay between -0.4 and 1 dB.
    setAir (track, { .amount = -100.0 });

    for (const auto rate : commonSampleRates)
    {
        track.prepare (rate, 256);
        EXPECT_NEAR (measureDb (1000.0) - flat, 0.3, 0.7) << rate;
        EXPECT_NEAR (measureDb (10000.0) - flat, 7.69, 0.2) << rate;
    }
}

TEST_F (RoomSimulation, ReflectionsAreAsLoudAtEveryRate)
{
    setSwitches (track, reflectionsOnly);

    for (const auto removeTransients : { false, true })
    {
        track.store().setValue (parameters::removeTransients, removeTransients);
        // Each setting of the diffusor gets its own reference, taken at 48 kHz.
        track.prepare (48000, 256);
        const auto reference = measureLoudnessDb();

        for (const auto rate : { 44100, 96000, 192000 })
        {
            track.prepare (rate, 256);
            EXPECT_NEAR (measureLoudnessDb(), reference, 1.0) << rate;
        }
    }
}

TEST_F (RoomSimulation, ReflectionsPlayEvenAtARateWhereNoneComesLaterThanItsResponsesLength)
{
    // At 1 kHz the latest tap of a room comes sooner than its responses end, so every tap reads the block just heard.
    setSwitches (track, reflectionsOnly);
    // At this rate the 1000 samples played below last a full second.
    track.prepare (1000, 256);

    EXPECT_GT (getEnergyDb (bounce (track, makeImpulse (1000)).left), -40.0);
}

TEST_F (RoomSimulation, PreparedAgainItSoundsLikeOneFirstPreparedThatWay)
{
    Track fresh;
    moveSource (track, { -4, 6, 1.5f });
    moveSource (fresh, { -4, 6, 1.5f });
    // Fills the track with sound at the old rate, so anything that prepare fails to clear shows up
    // against the fresh one.
    getImpulseResponse();

    track.prepare (96000, 2048);
    fresh.prepare (96000, 2048);

    // Live, and before any timer has run. The two wander between the room's responses at random, but only slowly.
    const auto again = play (track, makeImpulse (8192)).right;
    const auto first = bounce (fresh, makeImpulse (8192)).right;

    // The first 1024 samples must agree almost exactly. Over the whole length only the slow random
    // wandering may part the two.
    EXPECT_LT (getLargestDifference (std::span (again).first (1024), std::span (first).first (1024)), 1e-6);
    EXPECT_LT (getLargestDifference (again, first), 0.002);
}

TEST_F (RoomSimulation, ChannelsThatPartAfterBeingAlikeKeepTheirCommonPast)
{
    // Alike while the channels are: the whole instance is linear, so one that hears both channels sounds like the sum
    // of two that hear one each, even where its right channel has been read from the left one's past.
    audioRandom::useFixedSeed (true);
    // All three tracks must make the same random choices, or their sum would not match. The guard
    // is declared before the tracks, so they are gone by the time chance returns.
    const juce::ScopeGuard chanceAgain { [] { audioRandom::useFixedSeed (false); } };
    std::array<std::optional<Track>, 3> tracks;

    for (auto& each : tracks)
        moveSource (each.emplace (48000, 256), { 2, 7, 1.5f });

    settle();

    const auto left = makeNoise (48000, 1);
    // The channels are equal for 24000 samples and differ from there on, which makes an instance
    // that treated them as one split up in mid-sound.
    auto right = left;
    const auto other = makeNoise (24000, 2);
    std::ranges::copy (other, right.begin() + 24000);

    const auto both = play (*tracks[0], Stereo { left, right });
    const auto ofLeft = play (*tracks[1], Stereo { left, Signal (left.size()) });
    const auto ofRight = play (*tracks[2], Stereo { Signal (left.size()), right });

    for (const auto& [heard, first, second] :
         { std::tuple (both.left, ofLeft.left, ofRight.left), std::tuple (both.right, ofLeft.right, ofRight.right) })
    {
        Signal difference (heard.size());

        for (size_t i = 0; i < heard.size(); ++i)
            difference[i] = heard[i] - first[i] - second[i];

        // Silence would satisfy the comparison below, so the part after the split must first be
        // shown to be loud.
        EXPECT_GT (getEnergyDb (std::span (heard).subspan (24000)), 20.0);
        EXPECT_LT (getEnergyDb (difference) - getEnergyDb (heard), -100.0);
    }
}

//======================================================================================================================
struct LivePlayback : Session
{
    static constexpr int rate = 48000, blockSize = 240;
    static constexpr double hertz = 100.0;

    /** Plays a low tone, with the timers keeping pace with it. Returns the left output. */
    Signal playTone (std::chrono::milliseconds time)
    {
        Signal heard;

        // Time runs in steps of 10 ms and is rounded up, so 375 ms plays 38 periods or 380 ms.
        for (auto played = 0ms; played < time; played += 10ms)
        {
            auto left = period, right = period;
            auto buffer = referTo (left, right, 0, static_cast<int> (period.size()));

            {
                // The trap covers only the automation and the processing. The buffers are made
                // before it and the result is stored after it, where allocating is allowed.
                const AllocationTrap trap;
                automate();
                track.processInBlocks (buffer);
                allocations += trap.getCount();
            }

            heard.insert (heard.end(), left.begin(), left.end());
            advance (10ms);
        }

        return heard;
    }

    /** Through every change that can be made while it plays. */
    void expectNoChangeClicksOrAllocates();

    Track track { rate, blockSize };
    // One period of 100 Hz is 480 samples, which is two blocks, so repeating it gives a tone
    // without a seam.
    const Signal period = makeSine (rate / 100, hertz, rate, 0.25);
    // Runs before each 10 ms of playback, inside the allocation trap. It does nothing until a test
    // replaces it.
    std::function<void()> automate = [] {};
    int allocations = 0;
};

/** The air filter's morph, which moves in fifty steps, comes to 0.004. Cutting the tone gives up to 0.3. */
constexpr float largestSmoothKink = 0.008f;

/** A click is a kink, and stands out from a low tone far more in the second difference than in the first. */
float getSharpestKink (Signal signal)
{
    // The first element that adjacent_difference writes is the sample itself and not a difference,
    // so it is skipped. The largest step between the differences is then the second difference.
    std::adjacent_difference (signal.begin(), signal.end(), signal.begin());
    return getLargestStep (std::span (signal).subspan (1));
}

TEST_F (LivePlayback, NewInstanceIsSilentUntilItsFirstFrameAndThenFadesIn)
{
    // Nothing may be heard before the first frame arrives. In the next half second the first 20 ms
    // must be at least 20 dB below the last 20 ms, which a sudden start would not be.
    EXPECT_LT (getEnergyDb (playTone (250ms)), -200.0);

    const auto rising = playTone (500ms);
    EXPECT_LT (getEnergyDb (std::span (rising).first (960)) + 20.0, getEnergyDb (std::span (rising).last (960)));
}

TEST_F (LivePlayback, StructuralChangeArrivesEvenWhileTheHostPlaysNothing)
{
    playTone (1000ms);
    setSwitches (track, { .directSignalOn = false, .earlyReflectionsOn = false });
    // Only the timers run here, with no blocks played, and the change must be complete when
    // playback resumes.
    advance (750ms);

    EXPECT_LT (getEnergyDb (playTone (100ms)), -200.0);
}

using Change = std::pair<const char*, std::function<void()>>;

/** Every change that can be made to an instance while it plays, besides automation. The other track is for solo. */
std::vector<Change> listChanges (Track& track, Track& other)
{
    // The parameter and value are copied into the returned function, but the tracks are held by
    // reference, so both must outlive the list.
    const auto set = [&] (const ParameterDescriptor& parameter, juce::var value)
    { return [&track, parameter, value] { track.store().setValue (parameter, value); }; };

    // The changes are made in this order and each starts from what the ones before it left, so
    // that bypass, for instance, comes while prelisten is on. Moving an entry changes what the
    // later ones test.
    return std::vector<Change> {
        { "move",
          [&] {
              moveSource (track, { -3, 6, 1.5f });
          } },
        { "air amount", [&] { setAir (track, { .amount = 80.0 }); } },
        { "air off", [&] { setAir (track, { .off = true }); } },
        { "air on", [&] { setAir (track, {}); } },
        { "room", [&] { track.groupStore().setValue (parameters::roomId, churchId); } },
        { "setup", [&] { chooseMicrophones (track, deccaTreeId); } },
        { "group", set (parameters::groupId, 2) },
        { "mixer",
          [&]
          {
              edit<MicrophoneMixerParameters> (track.groupStore(), parameters::microphoneMixer,
                                               [] (auto& mixer) { mixer.channels[1].pan = 0.2f; });
          } },
        { "diffusor", set (parameters::removeTransients, true) },
        { "positioning", [&] { setSwitches (track, { .directSignalPositioned = false }); } },
        { "morphing", [&] { track.global().getGlobalSettings().setERMorphing (false); } },
        { "morphing back", [&] { track.global().getGlobalSettings().setERMorphing (true); } },
        { "delay offset", set (parameters::delayOffset, 2.0) },
        { "offset off", set (parameters::inputOffsetBypass, true) },
        { "offset on", set (parameters::inputOffsetBypass, false) },
        { "prelisten", set (parameters::inputOffsetPrelisten, true) },
        { "bypass", set (parameters::bypass, true) },
        { "prelisten off", set (parameters::inputOffsetPrelisten, false) },
        { "bypass off", set (parameters::bypass, false) },
        { "mute", set (parameters::mute, true) },
        { "mute off", set (parameters::mute, false) },
        { "solo", [&] { other.store().setValue (parameters::solo, true); } },
        { "solo off", [&] { other.store().setValue (parameters::solo, false); } },
        { "detection", [&] { track.store().getMeteringRegistry().startSignalListeners(); } },
    };
}

/** Its two channels part and come together again as its input offset changes. */
struct LivePlaybackOnAMonoTrack : LivePlayback
{
    LivePlaybackOnAMonoTrack()
    {
        // The layout is set before prepare, so that the track is prepared as a mono one.
        track.setInput (juce::AudioChannelSet::mono());
        track.prepare (rate, blockSize);
    }
};

void LivePlayback::expectNoChangeClicksOrAllocates()
{
    Track other;
    auto changes = listChanges (track, other);
    // Automation comes last because it goes on for as long as the function is in place. Every
    // parameter then jumps to a random place between 0.5 and 0.6 of its range every 10 ms.
    changes.emplace_back ("automation",
                          [&]
                          {
                              automate = [&, random = juce::Random (1)]() mutable
                              {
                                  for (auto* parameter : track.processor().getParameters())
                                      parameter->setValue (0.5f + 0.1f * random.nextFloat());
                              };
                          });

    auto heard = playTone (1000ms);

    for (const auto& [name, change] : changes)
    {
        change();
        const auto next = playTone (1300ms);
        // The last two samples stay in front of the new stretch, because a second difference spans
        // three samples and a click right at the change would be missed without them.
        heard.erase (heard.begin(), heard.end() - 2);
        heard.insert (heard.end(), next.begin(), next.end());

        EXPECT_LT (getSharpestKink (heard), largestSmoothKink) << name;
        // Resets the count for the next change. The change itself runs outside the trap, so only
        // what it makes the playback allocate counts; the opening second is counted with the first
        // change.
        EXPECT_EQ (std::exchange (allocations, 0), 0) << name;
    }
}

TEST_F (LivePlayback, NoChangeClicksOrAllocates)
{
    expectNoChangeClicksOrAllocates();
}

TEST_F (LivePlaybackOnAMonoTrack, NoChangeClicksOrAllocates)
{
    expectNoChangeClicksOrAllocates();
}

TEST_F (LivePlayback, EveryChangeIsSafeWhileAnotherThreadPlays)
{
    Track other;
    // Shared between the two threads, hence atomic. The loop on the audio thread raises the count
    // after each block.
    std::atomic<int> blocksPlayed { 0 };
    std::atomic<bool> allFinite { true };

    // Counts from the moment of the call, so it shows that playback still goes on after a change
    // and has not got stuck.
    const auto waitForBlocks = [&] (int count)
    {
        const auto target = blocksPlayed + count;
        EXPECT_TRUE (waitUntil ([&] { return blocksPlayed >= target; }));
    };

    {
        // Leaving the scope asks the thread to stop and joins it, so it is over before the result
        // is read and before the tracks go away.
        const std::jthread audio (
            [&] (std::stop_token stop)
            {
                for (Signal left (blockSize), right (blockSize); ! stop.stop_requested(); ++blocksPlayed)
                {
                    // Processing overwrites the buffers, so the input is copied in afresh for
                    // every block.
                    std::copy_n (period.begin(), blockSize, left.begin());
                    std::copy_n (period.begin(), blockSize, right.begin());
                    auto buffer = referTo (left, right, 0, blockSize);
                    track.process (buffer);

                    if (! std::ranges::all_of (left, [] (float x) { return std::isfinite (x); }))
                        allFinite = false;

                    // A host leaves gaps between blocks, in which the frame manager can take the block lock.
                    std::this_thread::sleep_for (1ms);
                }
            });

        const auto prepare = [&] (double sampleRate, int size)
        { return [&, sampleRate, size] { track.prepare (sampleRate, size); }; };
        auto changes = listChanges (track, other);
        // The audio thread goes on with blocks of 240 throughout, which is less than the 2048
        // announced first and more than the 120 announced second.
        changes.insert (changes.end(), { { "rate", prepare (96000, 2048) },
                                         { "smaller block", prepare (44100, blockSize / 2) },
                                         { "as before", prepare (rate, blockSize) } });

        for (const auto& [name, change] : changes)
        {
            SCOPED_TRACE (name);
            change();

            // Each change gets 750 ms of timers in three parts, with at least ten blocks played
            // after each, so its stages meet running playback.
            for (int tick = 0; tick < 3; ++tick)
            {
                advance (250ms);
                waitForBlocks (10);
            }
        }
    }

    EXPECT_TRUE (allFinite);
}

TEST_F (LivePlayback, AChangeTakenBackDuringItsFadeDoesNotClick)
{
    playTone (1000ms);
    track.store().setValue (parameters::removeTransients, true);
    // After 260 ms the change is still fading in, and this is when it is taken back.
    playTone (260ms);
    track.store().setValue (parameters::removeTransients, false);

    EXPECT_LT (getSharpestKink (playTone (1000ms)), largestSmoothKink);
}

TEST_F (LivePlayback, TurningTheAirKnobDoesNotSwellTheReflections)
{
    setSwitches (track, reflectionsOnly);
    playTone (1500ms);
    const auto before = getEnergyDb (playTone (50ms));

    setAir (track, { .amount = 5.0 });
    // The second measurement starts 380 ms after the change. Two alike renderings that overlapped
    // at equal power would add up to 3 dB, well beyond the 1 dB allowed.
    playTone (375ms);
    EXPECT_NEAR (getEnergyDb (playTone (50ms)), before, 1.0);
}
} // namespace
} // namespace orv::test
