/*
 * Turns two lists of stereo weights, one for the capsules and one for the sources, into the matrix
 * of which source reaches which capsule. The weights come from a stored value or from the
 * defaults, and both ways end in buildMatrix(). Only the weights are stored, as the matrix follows
 * from them.
 */
#include "engine/room/RoomSimulatorRouting.h"

#include "engine/room/ValueReader.h"

namespace orv
{
namespace
{
using Weights = RoomSimulatorRouting::Weights;

constexpr int routingMode = 2;        // The only one: always written, and skipped on reading.
constexpr float largestWeight = 2.0f; // Twice what is ever written. Two of them multiply.
constexpr Weights leftOnly { 1, 0 }, rightOnly { 0, 1 };

std::vector<Weights> readWeights (ValueReader& reader, int maximumCount)
{
    std::vector<Weights> list (reader.readCount (maximumCount));

    // Braces make the two reads run from left to right, the order writeWeights() uses; function
    // arguments would have no fixed order.
    for (auto& weights : list)
        weights = { reader.readFloat (-largestWeight, largestWeight),
                    reader.readFloat (-largestWeight, largestWeight) };

    return list;
}

void writeWeights (juce::OutputStream& stream, std::span<const Weights> list)
{
    stream.writeInt (int (list.size()));

    for (const auto& weights : list)
    {
        stream.writeFloat (weights.fromLeft);
        stream.writeFloat (weights.fromRight);
    }
}

// A capsule on some other channel gets zero weights, so buildMatrix() makes no entry for it.
Weights getDefaultWeights (const MicrophoneCapsule& capsule)
{
    switch (capsule.outputChannel)
    {
        case MicrophoneCapsule::leftChannel: return leftOnly;
        case MicrophoneCapsule::rightChannel: return rightOnly;
        case MicrophoneCapsule::centreChannel: return { 0.5f, 0.5f };
        default: return {};
    }
}
} // namespace

RoomSimulatorRouting RoomSimulatorRouting::fromVar (const juce::var& value)
{
    ValueReader reader (value);
    // Steps over the mode, so that the first count is read from its own place.
    reader.readInt();

    RoomSimulatorRouting routing;
    routing.capsuleWeights = readWeights (reader, maximumNumCapsules);
    routing.sourceWeights = readWeights (reader, SoundSourceSetup::maximumNumSources);

    if (! reader.isIntact())
        return {};

    routing.buildMatrix();
    return routing;
}

juce::var RoomSimulatorRouting::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeInt (routingMode);
    writeWeights (stream, capsuleWeights);
    writeWeights (stream, sourceWeights);
    return stream.getMemoryBlock();
}

bool RoomSimulatorRouting::isCompatible (std::span<const MicrophoneCapsule> capsules,
                                         std::span<const SoundSource> sources) const
{
    return capsuleWeights.size() == capsules.size() && sourceWeights.size() == sources.size();
}

void RoomSimulatorRouting::resetToDefaults (std::span<const MicrophoneCapsule> capsules,
                                            std::span<const SoundSource> sources)
{
    capsuleWeights.resize (capsules.size());
    std::ranges::transform (capsules, capsuleWeights.begin(), getDefaultWeights);

    // With two sources, a left capsule gets gains of 1 and 0 from the first and none from the
    // second, so that second pair drops out. Any other number of sources takes both inputs.
    if (sources.size() == 2)
        sourceWeights = { leftOnly, rightOnly };
    else
        sourceWeights.assign (sources.size(), { 1, 1 });

    buildMatrix();
}

void RoomSimulatorRouting::buildMatrix()
{
    matrix.clear();

    for (size_t s = 0; s < sourceWeights.size(); ++s)
    {
        for (size_t c = 0; c < capsuleWeights.size(); ++c)
        {
            const RoutingMatrixEntry entry { int (s), int (c), capsuleWeights[c].fromLeft * sourceWeights[s].fromLeft,
                                             capsuleWeights[c].fromRight * sourceWeights[s].fromRight };
            // Gains are products per channel: a centre capsule and a left-only source give 0.5 and
            // 0, which stays. Leaving out silent pairs also spares their path search.
            if (entry.isActive())
                matrix.push_back (entry);
        }
    }
}
} // namespace orv
