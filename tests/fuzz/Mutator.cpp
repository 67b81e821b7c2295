/*
 * Makes a new fuzzer input out of an old one while keeping its layout. A Mutator reads the old
 * input from one stream and writes the new one to another, first the scenario byte and then the
 * data, so both streams have to be worked through in the order of the format. Maps are taken apart
 * into raw entries, changed and written again with matching counts and sizes; everything else is
 * left to libFuzzer's byte mutation. Only the last step copies the result over the caller's
 * buffer.
 */
#include "fuzz/Mutator.h"

#include "core/parameters/ParameterMap.h"
#include "core/parameters/Parameters.h"
#include "engine/room/AirAbsorptionSetting.h"
#include "engine/room/MicrophoneMixerParameters.h"
#include "engine/room/MicrophoneSetup.h"
#include "engine/room/RoomRegistry.h"
#include "engine/room/RoomSimulatorRouting.h"
#include "engine/room/RoomSimulatorSetup.h"
#include "engine/room/SeatingPlanPreset.h"

#include <bit>

// Provided by libFuzzer: it changes the bytes in place and returns their new number, which is at
// most the capacity.
extern "C" std::size_t LLVMFuzzerMutate (std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace orv::test::fuzz
{
namespace
{
constexpr int stateMagic = 0x38592067;
constexpr int longestText = 60'000;

// clang-format off
constexpr std::array edgeNumbers { 0.0, -0.0, 1e-320, 1e-40, 1e-6, 0.5, 1.0, 2.0, 8.0, 9.0, 10.0, 12.0, 100.0, 200.0, 1000.0,
                                   65536.0, 2147483647.0, 2147483648.0, 3.4e38, 1.7e308, double (INFINITY), double (NAN) };

constexpr std::array oddTexts { "", " ", "\n", "\t\r", "W", "%s%n", "nan", "-inf", "1e999", "1e-999", "1e99999999999", "-2147483648",
                                "99999999999999999999", "3,5", "true", "00000000", "01ffffff", "0 0 1600 1000",
                                "2147483647 2147483647 2147483647 -2147483648", "/", "//", "/..", "/./", "~root/", "C:\\",
                                "/dev/zero", ".orv2preset", "\u00e4", "\u0301", "\u202e", "\u4e2d", "\ufeff", "\U0001f3bb" };
// clang-format on

/** An entry as it is stored, so that it can also hold what no juce::var would write. */
struct RawEntry
{
    ParameterId id;
    juce::MemoryBlock value; ///< Its type's marker and its content.
};

// A juce::var writes its size first, then its marker and content. The size is read here only to
// drop it, because mutateMap() writes one that fits the value after its mutation. An int, for
// example, is stored with the size 5, and the five bytes that stay are its marker and four of
// content. A void value leaves an empty block.
RawEntry makeEntry (ParameterId id, const juce::var& value)
{
    juce::MemoryOutputStream written;
    value.writeToStream (written);

    RawEntry entry { id, {} };
    juce::MemoryInputStream stream (written.getData(), written.getDataSize(), false);
    stream.readCompressedInt();
    stream.readIntoMemoryBlock (entry.value);
    return entry;
}

class Mutator
{
public:
    // The source keeps a copy of the input, so finish() may overwrite the buffer. An empty input
    // reads as the byte 0 and so still yields a scenario.
    Mutator (std::span<std::uint8_t> bufferToUse, std::size_t size, unsigned seed)
        : buffer (bufferToUse),
          random (seed),
          source (buffer.data(), size, true)
    {
        scenario = std::bit_cast<Scenario> (source.readByte());
        const auto layer = scenario.presetLayer;

        if (oneIn (3))
            scenario = std::bit_cast<Scenario> (static_cast<char> (random.nextInt()));

        // Never inherited: what has been painted always looks new, and would crowd out the many times faster rest.
        scenario.hasEditor = oneIn (16);
        // The data was shaped for this layer, so a redrawn scenario must not turn it into another.
        scenario.presetLayer = layer;
        result.writeByte (std::bit_cast<char> (scenario));
    }

    std::size_t mutateState()
    {
        // Decided before anything but the scenario has been read, so that the bytes to mutate are
        // the whole chunk.
        if (oneIn (8))
            return finishWithMutatedBytes();

        // Read only to step over it: the new chunk begins with stateMagic whatever the old one
        // held. The two maps follow in this order, the instance's before the group's.
        source.readInt();
        result.writeInt (stateMagic);
        mutateMap (parameters::ofInstance);
        mutateMap (parameters::ofGroup);
        return finish();
    }

    std::size_t mutatePreset()
    {
        // Only this layer is a bare map. The others are a file, XML or text, in which there are no
        // entries to find.
        if (scenario.presetLayer != PresetLayer::parameterMap || oneIn (8))
            return finishWithMutatedBytes();

        mutateMap (parameters::ofInstance);
        return finish();
    }

private:
    // What exceeds the capacity is cut off, so an input that has grown too far may end in the
    // middle of an entry.
    std::size_t finish()
    {
        const auto size = std::min (result.getDataSize(), buffer.size());
        std::memcpy (buffer.data(), result.getData(), size);
        return size;
    }

    // Takes all that the source has left. The scenario byte is already in the result and stays as
    // the constructor chose it.
    std::size_t finishWithMutatedBytes()
    {
        juce::MemoryBlock bytes;
        source.readIntoMemoryBlock (bytes);
        mutateBytes (bytes);
        result << bytes;
        return finish();
    }

    static void mutateBytes (juce::MemoryBlock& bytes)
    {
        // The mutation may add up to 64 bytes, so the block grows first and is then trimmed to
        // what came back: 10 bytes become 74, and if 13 are returned, 13 remain.
        const auto size = bytes.getSize();
        bytes.setSize (size + 64, true);
        bytes.setSize (LLVMFuzzerMutate (static_cast<std::uint8_t*> (bytes.getData()), size, bytes.getSize()));
    }

    // Reads one map from the source, makes one to four changes and writes it to the result. The
    // changes are drawn independently, so several may hit the same parameter.
    void mutateMap (std::span<const ParameterDescriptor> known)
    {
        std::vector<RawEntry> entries;

        for (const auto& [id, value] : ParameterMap::readFromStream (source).entries)
            entries.push_back (makeEntry (id, value));

        for (int changes = between (1, 4); --changes >= 0;)
        {
            const auto& parameter = pick (known);
            const auto found = std::ranges::find (entries, parameter.getId(), &RawEntry::id);
            // A parameter that the map lacks is appended with an empty value, which mutateEntry()
            // always replaces rather than mutates.
            mutateEntry (found != entries.end() ? *found : entries.emplace_back (RawEntry { parameter.getId(), {} }));
        }

        result.writeInt (static_cast<int> (entries.size()));

        for (const auto& [id, value] : entries)
        {
            result.writeInt (id);
            // Taken from the block as it is now, so that a damaged value does not shift the
            // entries after it.
            result.writeCompressedInt (static_cast<int> (value.getSize()));
            result << value;
        }
    }

    void mutateEntry (RawEntry& entry)
    {
        // Of the entries that have a value, half get one made for their parameter, a quarter get
        // anything at all and a quarter have their bytes mutated. An empty one has no bytes to
        // mutate and gets anything in that last quarter too.
        if (oneIn (2))
            entry = makeEntry (entry.id, makeValueFor (entry.id));
        else if (oneIn (2) || entry.value.isEmpty())
            entry = makeEntry (entry.id, makeAnyValue());
        else
            mutateBytes (entry.value);
    }

    //==================================================================================================================
    /** Of the right type and mostly within what its reader accepts, but seldom what the editor would write. */
    juce::var makeValueFor (ParameterId id)
    {
        using namespace parameters;

        switch (id)
        {
            case soundSourceSetup.getId(): return makeSources().toVar();
            case microphoneSetup.getId(): return makeMicrophones().toVar();
            case microphoneMixer.getId(): return makeMixer().toVar();
            case roomSimulatorRouting.getId(): return makeRouting().toVar();
            case roomSimulatorSetup.getId():
                return RoomSimulatorSetup { ! oneIn (4), ! oneIn (4), ! oneIn (4) }.toVar();
            case airAbsorption.getId(): return AirAbsorptionSetting { within (-200, 200), oneIn (4) }.toVar();
            case roomId.getId(): return pick (RoomRegistry::getAllRooms())->getId();
            case seatingPlan.getId(): return pick (SeatingPlanRegistry::getAllPlans())->getId();
            case groupId.getId(): return between (1, 8);
            case uiZoom.getId(): return between (0, 250);
            case uiViewPosition.getId(): return juce::Array<juce::var> { makeNumber(), makeNumber() };
            case preset.getId(): return "/" + makeText() + makeText() + ".orv2preset";

            case instanceName.getId():
            case instanceColour.getId():
            case uiSize.getId(): return makeText();

            // Parameters without a case of their own get a switch or a number, half of them each.
            default: return oneIn (2) ? juce::var (oneIn (2)) : juce::var (within (-100, 100));
        }
    }

    // An array calls this twice more, but only one value in six is an array. That makes a third of
    // a nested value on average, so the recursion soon ends.
    juce::var makeAnyValue()
    {
        switch (between (0, 5))
        {
            case 0: return {};
            // The shift spreads the numbers over all magnitudes. Unshifted, nearly all would be
            // huge; shifted by 63, only 0 or -1 is left.
            case 1: return static_cast<juce::int64> (random.nextInt64() >> between (0, 63));
            case 2: return makeText();
            case 3: return juce::Array<juce::var> { makeAnyValue(), makeAnyValue() };
            case 4: return makeValueFor (pick (parameters::ofInstance).getId());
            default: return makeNumber();
        }
    }

    SoundSourceSetup makeSources()
    {
        SoundSourceSetup setup { {}, makeStagePosition(), makeFacing(), oneIn (2) };

        for (int count = between (1, SoundSourceSetup::maximumNumSources); --count >= 0;)
            setup.sources.push_back ({ makeLocalPosition(), makeDirection(), within (0, 1) });

        return setup;
    }

    // Half the time the capsules are those of the chosen setup. Otherwise they are drawn freely
    // and need not match the id beside them.
    MicrophoneSetupState makeMicrophones()
    {
        MicrophoneSetupState state { {}, between (1, MicrophoneSetup::numSetups), makeStagePosition(), makeFacing() };

        if (oneIn (2))
            MicrophoneSetup::getSetupWithId (state.setupId).createCapsules (state);
        else
            for (int count = between (1, maximumNumCapsules); --count >= 0;)
                state.capsules.push_back (
                    { makeLocalPosition(), makeDirection(), within (0, 1),
                      between (MicrophoneCapsule::leftChannel, MicrophoneCapsule::centreChannel) });

        return state;
    }

    MicrophoneMixerParameters makeMixer()
    {
        MicrophoneMixerParameters mixer;

        // Drawn apart from the number of capsules in the microphone setup, so the two may
        // disagree, and there may be no channel at all.
        for (int count = between (0, maximumNumCapsules); --count >= 0;)
            mixer.channels.push_back ({ within (-200, 24), within (0, 1), oneIn (4), oneIn (4) });

        return mixer;
    }

    RoomSimulatorRouting makeRouting()
    {
        const auto makeWeights = [this] (int count)
        {
            std::vector<RoomSimulatorRouting::Weights> list;

            while (--count >= 0)
                list.push_back ({ within (-2, 2), within (-2, 2) });

            return list;
        };

        // One that does not fit the array is replaced unheard, and most arrays are pairs.
        return { makeWeights (oneIn (2) ? 2 : between (1, maximumNumCapsules)),
                 makeWeights (between (1, SoundSourceSetup::maximumNumSources)),
                 {} };
    }

    /** Those far outside end up on the stage's edges and corners, where sources and capsules meet. */
    Vector3d makeStagePosition() { return makeVector (oneIn (2) ? 1000.0f : 10.0f); }
    Vector3d makeLocalPosition() { return oneIn (2) ? Vector3d() : makeVector (10.0f); }
    // Half lie flat with a length of 1. The others run along z with a length close to 1, or of 0,
    // which within() also returns.
    Vector3d makeDirection() { return oneIn (2) ? makeFacing() : Vector3d { 0, 0, within (0.99f, 1.01f) }; }
    Vector3d makeVector (float limit)
    {
        return { within (-limit, limit), within (-limit, limit), within (-limit, limit) };
    }

    Vector3d makeFacing()
    {
        // Angle 0 faces along y, as (0, 1, 0), and both ends of the range face the opposite way.
        const auto angle = within (-1, 1) * juce::MathConstants<float>::pi;
        return { std::sin (angle), std::cos (angle), 0 };
    }

    double makeNumber() { return (oneIn (2) ? -1 : 1) * pick (edgeNumbers); }

    juce::String makeText()
    {
        const auto text =
            juce::String::fromUTF8 (pick (oddTexts)) + juce::String::fromUTF8 (oneIn (2) ? pick (oddTexts) : "");
        // At least 1, because the division below must not meet a text without bytes. A text of 4
        // bytes is repeated 15,000 times to fill longestText.
        const auto numBytes = std::max (1, static_cast<int> (text.getNumBytesAsUTF8()));
        return oneIn (16) ? juce::String::repeatedString (text, longestText / numBytes) : text;
    }

    //==================================================================================================================
    bool oneIn (int chances) { return random.nextInt (chances) == 0; }
    // The end of a juce::Range is exclusive, hence the + 1: between (1, 4) can return 4.
    int between (int lowest, int highest) { return random.nextInt ({ lowest, highest + 1 }); }

    /** As often one of the ends or 0 as anything else. */
    float within (float lowest, float highest)
    {
        // 0 is among the three picks even when it lies outside the range, so within (0.99f, 1.01f)
        // returns it about one time in six.
        return oneIn (2) ? pick (std::array { lowest, highest, 0.0f })
                         : std::lerp (lowest, highest, random.nextFloat());
    }

    // The choices must not be empty, as nextInt() needs a limit above 0. Returning a copy lets
    // callers pass a temporary array.
    template <typename Choices>
    typename Choices::value_type pick (const Choices& choices)
    {
        return choices[static_cast<std::size_t> (random.nextInt (static_cast<int> (choices.size())))];
    }

    // The whole capacity, of which the input fills only the beginning. It is declared before the
    // source, which is initialised from it.
    std::span<std::uint8_t> buffer;
    juce::Random random;
    juce::MemoryInputStream source;
    juce::MemoryOutputStream result;
    Scenario scenario {};
};
} // namespace

// A Mutator is good for one input, since its streams are used up afterwards.
std::size_t mutateState (std::span<std::uint8_t> buffer, std::size_t size, unsigned seed)
{
    return Mutator (buffer, size, seed).mutateState();
}

std::size_t mutatePreset (std::span<std::uint8_t> buffer, std::size_t size, unsigned seed)
{
    return Mutator (buffer, size, seed).mutatePreset();
}
} // namespace orv::test::fuzz
