#include "hosts/Libraries.h"
#include "hosts/Processes.h"

#include "support/AllocationTrap.h"
#include "support/Signals.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst2.x/aeffect.h>
#include <poll.h>

#include <filesystem>
#include <thread>

namespace orv::test
{
namespace
{
using testing::ElementsAre;

/** Without the bypass switch, which a VST3 wrapper adds. */
std::vector<juce::AudioProcessorParameter*> getOwnParameters (const HostedPlugin& plugin)
{
    std::vector all (plugin->getParameters().begin(), plugin->getParameters().end());
    std::erase (all, plugin->getBypassParameter());
    return all;
}

std::ptrdiff_t countThreads()
{
    return std::ranges::distance (std::filesystem::directory_iterator ("/proc/self/task"));
}

/** Where an X server would listen on this machine, a port that takes connections and never says a word, like a frozen
    server or a forwarding whose far end is gone: Xlib waits for its greeting for ever.
*/
class SilentServer
{
public:
    SilentServer()
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);

        for (number = 64; number < 128; ++number)
        {
            address.sin_port = htons (static_cast<std::uint16_t> (6000 + number));

            if (bind (listener, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0
                && listen (listener, SOMAXCONN) == 0)
                return;
        }

        throw std::runtime_error ("no free port for a display");
    }

    ~SilentServer() { close (listener); }

    std::string getDisplay() const { return "127.0.0.1:" + std::to_string (number); }

    /** Whether a connection waits to be accepted. */
    bool isCalled() const
    {
        pollfd waiting { listener, POLLIN, 0 };
        return poll (&waiting, 1, 0) == 1;
    }

private:
    const int listener = socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number = 0;
};

/** Fails the test if the step takes a second or more. */
template <typename Step>
auto takesLessThanASecond (const char* name, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const auto result = step();
    EXPECT_LT (std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count(), 1.0) << name;
    return result;
}
} // namespace

TEST_P (BuiltLibrary, TellsTheHostWhatItIs)
{
    auto plugin = load();
    plugin.prepare (48000.0, 512, Pace::live);
    const auto description = plugin->getPluginDescription();

    // Projects find their plug-in by this. Of a VST3's four words, JUCE's host shows a hash.
    constexpr std::uint32_t maker = fourCharacterCode ("Kvan"), product = fourCharacterCode ("Orv2");
    constexpr auto vst3Hash = ((0xabcdef01 * 31 + 0x9182faeb) * 31 + maker) * 31 + product;
    EXPECT_EQ (static_cast<std::uint32_t> (description.uniqueId), isVst3() ? vst3Hash : maker);

    EXPECT_EQ (plugin->getName(), "Orvanta 2");
    EXPECT_EQ (description.manufacturerName, "kelvarin-audio");
    // JUCE's host reads the VST 2.4 form of 2.0.1, the number 201, as four digits.
    EXPECT_EQ (description.version, isVst3() ? "2.0.1" : "0.2.0.1");
    EXPECT_EQ (description.category, isVst3() ? "Fx|Spatial" : "Effect");
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 2);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);
    EXPECT_EQ (plugin->getLatencySamples(), 192);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());

    if (! isVst3())
    {
        // What a host shows as the plug-in's version is the vendor's.
        struct : juce::ExtensionsVisitor
        {
            void visitVSTClient (const VSTClient& client) override { effect = client.getAEffectPtr(); }
            AEffect* effect = nullptr;
        } visitor;

        plugin->getExtensions (visitor);
        auto* effect = visitor.effect;
        ASSERT_NE (effect, nullptr);
        EXPECT_EQ (effect->version, 201);
        EXPECT_EQ (effect->dispatcher (effect, effGetVendorVersion, 0, 0, nullptr, 0.0f), 201);
    }
}

TEST_P (BuiltLibrary, OffersFiveParametersForAutomation)
{
    const auto plugin = load();
    std::vector<juce::String> shown;

    for (const auto* parameter : getOwnParameters (plugin))
    {
        EXPECT_TRUE (parameter->isAutomatable());
        shown.push_back (parameter->getName (64) + ": " + parameter->getCurrentValueAsText() + " "
                         + parameter->getLabel());
    }

    EXPECT_THAT (shown, ElementsAre ("GainOffset LR: 0.0 db", "DelayOffset LR: 0.0 ms", "DirectSignal Level: 0.0 db",
                                     "Early Reflections Level: 0.0 db", "Output Gain: 0.0 db"));
}

TEST_P (BuiltLibrary, ExportsItsEntryPointsAndNothingElse)
{
    juce::ChildProcess nm;
    ASSERT_TRUE (nm.start ({ "nm", "--dynamic", "--defined-only", "--just-symbols", getBinary().getFullPathName() }));
    auto symbols = juce::StringArray::fromLines (nm.readAllProcessOutput().trim());
    symbols.sort (false);

    EXPECT_EQ (symbols.joinIntoString (" ").toStdString(),
               isVst3() ? "GetPluginFactory ModuleEntry ModuleExit" : "VSTPluginMain main");
}

TEST_P (BuiltLibrary, StateSavedFromOneInstanceRestoresIntoAnotherWithItsGroup)
{
    juce::MemoryBlock project;

    {
        auto first = load();
        auto state = first.save();
        state[parameters::instanceName] = "Horns";
        state[parameters::groupId] = 5;
        state[parameters::roomId] = fourCharacterCode ("Chur");
        first.restore (state);
        first->getParameters()[4]->setValue (0.5f);
        first->getStateInformation (project);
    }

    // The groups went with the last instance, so the room can only come from the project.
    auto second = load();
    second->setStateInformation (project.getData(), static_cast<int> (project.getSize()));

    const auto state = second.save();
    EXPECT_EQ (state[parameters::instanceName].toString(), "Horns");
    EXPECT_EQ (int (state[parameters::groupId]), 5);
    EXPECT_EQ (int (state[parameters::roomId]), fourCharacterCode ("Chur"));
    EXPECT_NEAR (state[parameters::outputGain], -18.27, 0.01);
    EXPECT_NEAR (second->getParameters()[4]->getValue(), 0.5f, 1.0e-6f);
}

TEST_P (BuiltLibrary, InstancesShareTheirGroup)
{
    auto first = load(), second = load();
    auto state = first.save();
    state[parameters::seatingPlan] = 3;
    first.restore (state);

    EXPECT_EQ (int (second.save()[parameters::seatingPlan]), 3);
}

TEST_P (BuiltLibrary, MonoInputSoundsLikeTheSameSignalOnBothChannels)
{
    const auto bounce = [] (const juce::AudioChannelSet& input)
    {
        auto plugin = load();
        EXPECT_TRUE (plugin->setBusesLayout ({ { input }, { juce::AudioChannelSet::stereo() } }));
        plugin.prepare (48000.0, 512, Pace::offline);

        // The first reflection comes later than this.
        auto buffer = makeStereoNoise (1024);

        if (input.size() == 1)
            buffer.clear (1, 0, buffer.getNumSamples());

        plugin.process (buffer);
        return copyChannel (buffer, 1);
    };

    const auto right = bounce (juce::AudioChannelSet::mono());
    EXPECT_GT (std::ranges::max (right), 0.1f);
    EXPECT_LT (getLargestDifference (right, bounce (juce::AudioChannelSet::stereo())), 1.0e-6f);
}

TEST_P (BuiltLibrary, HostsBypassPassesTheInputAsLateAsTheReportedLatency)
{
    auto plugin = load();
    plugin.prepare (48000.0, 512, Pace::live);
    ASSERT_NE (plugin->getBypassParameter(), nullptr);
    plugin->getBypassParameter()->setValue (1.0f);

    auto buffer = makeStereoNoise (4096);
    const auto input = copyChannel (buffer, 0);
    plugin.process (buffer);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (copyChannel (buffer, channel), delayed (input, 192));
}

TEST_P (BuiltLibrary, SkipsASilenceOnANewAudioThreadWithoutAllocating)
{
    auto plugin = load();
    plugin.prepare (48000.0, 512, Pace::live);
    int allocations = -1;

    // Hosts start audio threads as they please. Five seconds of silence are more than the instance can still sound.
    std::thread (
        [&]
        {
            auto buffer = makeStereoNoise (512);
            plugin.process (buffer);
            const AllocationTrap trap;

            for (int block = 0; block < 5 * 48000 / 512; ++block)
            {
                buffer.clear();
                plugin.process (buffer);
            }

            allocations = trap.getCount();
        })
        .join();

    EXPECT_EQ (allocations, 0);
}

TEST_P (BuiltLibrary, UnloadingLeavesNoThreadBehind)
{
    // ThreadSanitizer starts a thread of its own along with the first other one.
    std::thread ([] {}).join();
    const auto threadsBefore = countThreads();

    for (int round = 0; round < 5; ++round)
    {
        {
            auto first = load(), second = load();
            first.prepare (48000.0, 512, Pace::live);

            auto buffer = makeStereoNoise (4096);
            first.process (buffer);
            ASSERT_GT (countThreads(), threadsBefore);
        }

        restartHost();
        ASSERT_EQ (dlopen (getBinary().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD), nullptr);
        ASSERT_TRUE (waitUntil ([&] { return countThreads() <= threadsBefore; }));
    }
}

// A host's dlopen holds the dynamic loader's lock, for which every other thread that loads a library then waits.
TEST_P (BuiltLibrary, LoadsAtOnceWhileTheScreenNeverAnswers)
{
    if (! getCaseRunAlone())
    {
        const SilentServer server;
        EXPECT_EQ (runThisTestAlone (server.getDisplay(), "loads", 30s), exitedCleanly);
        EXPECT_FALSE (server.isCalled()); // Not even tried.
        return;
    }

    const auto path = getBinary().getFullPathName();
    auto* library = takesLessThanASecond ("dlopen", [&] { return dlopen (path.toRawUTF8(), RTLD_NOW | RTLD_LOCAL); });
    ASSERT_NE (library, nullptr) << dlerror();

    if (isVst3())
    {
        // As a VST3 host on Linux meets a module.
        const auto enter = reinterpret_cast<bool (*) (void*)> (dlsym (library, "ModuleEntry"));
        const auto getFactory =
            reinterpret_cast<Steinberg::IPluginFactory* (*) ()> (dlsym (library, "GetPluginFactory"));
        const auto leave = reinterpret_cast<bool (*)()> (dlsym (library, "ModuleExit"));
        ASSERT_TRUE (enter != nullptr && getFactory != nullptr && leave != nullptr);

        ASSERT_TRUE (takesLessThanASecond ("ModuleEntry", [&] { return enter (library); }));
        auto* factory = takesLessThanASecond ("GetPluginFactory", getFactory);
        ASSERT_NE (factory, nullptr);
        EXPECT_GT (factory->countClasses(), 0);
        factory->release();
        EXPECT_TRUE (leave());
    }

    EXPECT_EQ (dlclose (library), 0);
}
} // namespace orv::test
