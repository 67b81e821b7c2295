/*
 * Checks the parameter store and those who hang on it: listeners called during a write, watchers
 * called later, the host's parameters and the meters. Values go in at one end, such as a host
 * parameter or an audio block, and are read at the other. Several tests destroy the store or its
 * track first and then use what is left, so the order of their declarations and resets matters.
 */
#include "core/instances/InstanceListView.h"
#include "core/metering/Levels.h"
#include "support/Session.h"

namespace orv::test
{
namespace
{
using Parameters = Session;

struct Counter final : ParameterListener
{
    using ParameterListener::ParameterListener;

    void parameterChanged() override
    {
        ++calls;
        onCall();
    }

    int calls = 0;
    // It does nothing unless a test replaces it, so parameterChanged can call it without a check.
    std::function<void()> onCall = [] {};
};

TEST_F (Parameters, GettersConvertWhateverIsStored)
{
    ParameterStore store (parameters::ofGroup);
    EXPECT_EQ (store.getInt (parameters::positionIndex), 0);
    EXPECT_TRUE (store.getValue (parameters::positionIndex).isVoid());

    // Fractions are cut towards zero, and what is too large stops at the limit of int. The
    // exponent 4294967297 is 2 to the power of 32 plus 1: wrapped to 32 bits it would be 1 and the
    // text would read as 10, where 0 is expected.
    const std::pair<juce::var, int> cases[] = { { 2.9, 2 },   { -2.9, -2 },          { true, 1 },        { "7", 7 },
                                                { "nan", 0 }, { "1e4294967297", 0 }, { 1e300, INT_MAX }, { {}, 0 } };

    for (const auto& [value, expected] : cases)
    {
        store.setValue (parameters::roomId, value);
        EXPECT_EQ (store.getInt (parameters::roomId), expected) << value.toString();
    }
}

TEST_F (Parameters, ListenersHearOnlyTheirOwnIdsAndMayLeaveDuringACall)
{
    ParameterStore store (parameters::ofInstance);
    Counter first ({ parameters::mute }), leaver ({ parameters::mute }), last ({ parameters::mute });
    // It removes itself in the middle of the round, and the listener after it must still get its
    // call.
    leaver.onCall = [&] { store.removeListener (leaver); };

    for (auto* listener : { &first, &leaver, &last })
        store.addListener (*listener);

    // Of these four writes the last two are heard. The one for solo has another id, the silent one
    // tells nobody, and the last is heard although it changes nothing.
    store.setValue (parameters::solo, true);
    store.setValue (parameters::mute, true, Notify::nobody);
    store.setValue (parameters::mute, true);
    store.setValue (parameters::mute, true);

    EXPECT_EQ (std::tuple (first.calls, leaver.calls, last.calls), std::tuple (2, 1, 2));
}

TEST_F (Parameters, ManyWritesReachAnAsyncListenerOnceAndItMayOutliveTheStore)
{
    auto store = std::make_unique<ParameterStore> (parameters::ofInstance);
    auto calls = 0;
    const ParameterWatcher watcher (*store, { parameters::mute }, [&] { ++calls; });

    for (int i = 0; i < 10; ++i)
        store->setValue (parameters::mute, i % 2 == 0);

    advance (99ms);
    EXPECT_EQ (calls, 0);
    // The store goes while the call is still due. It must come all the same, and once for the ten
    // writes.
    store.reset();
    advance (500ms);
    EXPECT_EQ (calls, 1);
}

TEST_F (Parameters, HostSeesFiveInOrderOnTheirCurves)
{
    Track track;
    const auto& host = track.processor().getParameters();
    juce::StringArray names;

    for (const auto* parameter : host)
        names.add (parameter->getName (100) + " " + parameter->getLabel());

    EXPECT_EQ (names.joinIntoString (", "), "GainOffset LR db, DelayOffset LR ms, DirectSignal Level db, "
                                            "Early Reflections Level db, Output Gain db");

    EXPECT_NEAR (host[4]->getValue(), 0.7793, 1e-4);
    EXPECT_EQ (host[4]->getText (host[4]->getDefaultValue(), 10), "0.0");
    EXPECT_EQ (host[1]->getText (0.0f, 10), "-15.0");

    host[4]->setValue (0.5f);
    // Neither of these is a number that the gain can take, so the value from 0.5 must remain.
    host[4]->setValue (NAN);
    host[4]->setValue (INFINITY);
    EXPECT_NEAR (track.store().getDouble (parameters::outputGain), -18.27, 0.01);

    track.store().setValue (parameters::outputGain, -1e9);
    EXPECT_EQ (host[4]->getValue(), 0.0f);

    // The first parameter runs evenly from -20 to 20, so 3.5 gives 23.5 / 40 = 0.5875, and 25
    // gives 1.125, which is not held to 1. Spaces and the case of the unit make no difference. The
    // last gain lies below its curve and must give 0.
    const std::tuple<int, const char*, float> typed[] = {
        { 0, "+3.5 db", 0.5875f }, { 0, " + 3.5 dB", 0.5875f }, { 0, "25", 1.125f }, { 4, "-200", 0.0f }
    };

    for (const auto& [index, text, expected] : typed)
        EXPECT_FLOAT_EQ (host[index]->getValueForText (text), expected) << text;
}

TEST_F (Parameters, AnInstanceThatOutlivesItsProcessorNoLongerReachesTheHost)
{
    Track keeper;
    InstanceListView view (keeper.global().getRegistry());
    auto track = std::make_unique<Track>();
    // The view has to learn of the new instance before the track goes, as it is what keeps the
    // store below alive.
    dispatchMessages();

    auto& store = track->store();
    track.reset();

    store.beginChangeGesture (parameters::outputGain);
    // Without a processor this write has no effect at all, so the gain still reads 0.
    store.setValueNotifyingHost (parameters::outputGain, -6.0);
    store.endChangeGesture (parameters::outputGain);
    store.getMeteringRegistry().startSignalListeners();
    EXPECT_EQ (store.getDouble (parameters::outputGain), 0.0);
}

TEST_F (Parameters, MetersShowTheLastBlockAndFallWhenNoneComes)
{
    struct Meter final : LevelListener
    {
        void levelsChanged() override {}
    } meter;

    auto track = std::make_unique<Track>();
    // Bypassed, the track leaves the block as it is, so the meters must show exactly the samples
    // set below. A level is a magnitude: -0.5 reads as 0.5.
    track->store().setValue (parameters::bypass, true);
    settle();
    track->prepare (48000, 512);
    track->store().getMeteringRegistry().addListener (meter);

    juce::AudioBuffer<float> block (2, 512);
    block.clear();
    block.setSample (0, 10, -0.5f);
    block.setSample (1, 20, 0.25f);
    track->process (block);

    advance (120ms);
    EXPECT_EQ (std::pair (meter.getLevel (0), meter.getLevel (1)), std::pair (0.5f, 0.25f));
    advance (120ms);
    EXPECT_EQ (meter.getLevel (0), 0.0f);

    // The meter is still registered when its track goes, and must stay readable.
    track.reset();
    advance (120ms);
    EXPECT_EQ (meter.getLevel (0), 0.0f);
}
} // namespace
} // namespace orv::test
