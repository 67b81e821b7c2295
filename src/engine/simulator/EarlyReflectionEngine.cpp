/*
 * Turns each routing entry's paths into early reflections: taps give the times and gains, and one
 * convolution with the room's response colours them all. A changed frame rebuilds the channels,
 * while an updated one only gives the existing channels new taps. With transient removal, a
 * diffusor comes first and the taps keep their own history; otherwise they read the router's
 * shared one. The channels run one after another through a single work space and add their result
 * to the capsule buffers, so these must be cleared beforehand.
 */
#include "engine/simulator/EarlyReflectionEngine.h"

#include "engine/dsp/ReflectionIR.h"

namespace orv
{
namespace
{
constexpr ReflectionIR diffusorResponses { "Diffusor_IR1_wav", "Diffusor_IR2_wav" };

/** Taps lie on multiples of this many samples. */
constexpr int tapGrid = 4;
} // namespace

EarlyReflectionUnit::EarlyReflectionUnit (const PlaybackConfiguration& configuration, const OrvRoom& room,
                                          const RoomResponses& roomResponses, bool erMorphing,
                                          ReflectionTapDelay::History history)
{
    const auto rate = configuration.sampleRate;
    const ReflectionIR responses { roomResponses.firstResource, roomResponses.secondResource,
                                   roomResponses.numVariants };
    // Prepared before the tap delay, because its latency enters into the limit worked out below.
    convolver.prepare (responses.create (rate), configuration.blockSize);

    // The ring holds no more than the latest tap needs: a tap comes the convolver's latency early.
    const auto latestTap = millisecondsToSamples (room.getLongestTapMs(), rate) - convolver.getLatencySamples();
    // With a latest tap of 3776 samples and a response length of 2400, the limit is 2400; a latest
    // tap before the latency has passed gives 0, not a negative limit.
    tapDelay.setMaximumDelay (
        std::clamp (latestTap, 0, millisecondsToSamples (roomResponses.earlyReflectionLengthMs, rate)));
    tapDelay.setHistory (history);
    tapDelay.setConfiguration (configuration);
    tapDelay.prepare();
    tapDelay.setMorphing (erMorphing);
}

void EarlyReflectionUnit::setTaps (std::span<const RoomTap> roomTaps, float weight)
{
    std::vector<ReflectionTap> taps;
    taps.reserve (roomTaps.size());

    for (const auto& tap : roomTaps)
    {
        // The convolver's latency is part of the flight time; a reflection that is earlier still has to come late.
        const auto flightSamples = millisecondsToSamples (tap.delayMs, tapDelay.getConfiguration().sampleRate);
        // With a latency of 64, say, a flight of 201 samples leaves 137, and one of 50 leaves 0.
        const auto delay = std::max (flightSamples - convolver.getLatencySamples(), 0);
        // Rounds down to the grid, so 137 becomes 136 and a tap comes at most 3 samples early. The
        // delay is never negative here, so the remainder is not either.
        taps.push_back ({ delay - delay % tapGrid, tap.gain * weight });
    }

    tapDelay.setTaps (taps);
}

void EarlyReflectionUnit::reset()
{
    tapDelay.reset();
    convolver.reset();
}

void EarlyReflectionUnit::process (const float* input, float* output, int numSamples)
{
    tapDelay.process (input, output, numSamples);
    // Works in place on what the taps have just written, so the unit needs no buffer of its own.
    convolver.process (output, output, numSamples);
}

void EarlyReflectionUnit::process (const DelayRing& input, float* output, int numSamples)
{
    tapDelay.process (input, output, numSamples);
    convolver.process (output, output, numSamples);
}

void EarlyReflectionUnit::skipSilence (int numSamples)
{
    tapDelay.skipSilence (numSamples);
    convolver.skipSilence (numSamples);
}

//======================================================================================================================
EarlyReflectionChannel::EarlyReflectionChannel (const PlaybackConfiguration& configuration, const RoomResponses& room,
                                                const RenderFrame& frame)
    : unit (configuration, *frame.room, room, frame.erMorphing,
            frame.removeTransients ? ReflectionTapDelay::History::own : ReflectionTapDelay::History::shared)
{
    // From here on the diffusor's presence stands for the switch: it decides the input, the shared
    // delay and the memory. It has to agree with the kind of history given to the unit above, and
    // as both are fixed here, a change of the switch needs a new channel.
    if (frame.removeTransients)
        diffusor.emplace().prepare (diffusorResponses.create (configuration.sampleRate), configuration.blockSize);

    level.prepare (configuration.sampleRate);
}

// The entry indexes the path lists and the routing matrix alike, so the two must run parallel.
void EarlyReflectionChannel::updateTaps (const RenderFrame& frame, size_t entry)
{
    // Taps and responses are linear: the weight of an entry that takes one channel alone can be applied anywhere.
    unit.setTaps (frame.room->renderSpecification (frame.pathLists[entry]), frame.routing.matrix[entry].getWeight());
}

void EarlyReflectionChannel::reset()
{
    if (diffusor)
        diffusor->reset();

    unit.reset();
    level.jumpToTarget();
}

void EarlyReflectionChannel::addTo (float* capsule, const RoutedSignal& source, float* workSpace, int numSamples)
{
    // The diffused signal is the channel's own, and so is its history.
    if (diffusor)
    {
        diffusor->process (source.samples, workSpace, numSamples);
        // Input and output are the same buffer, which only the version with a history of its own
        // allows.
        unit.process (workSpace, workSpace, numSamples);
    }
    else
    {
        unit.process (*source.history, workSpace, numSamples);
    }

    // The level comes after the convolution, so a change also reaches tails that are already
    // sounding.
    level.addScaled (capsule, workSpace, numSamples);
}

void EarlyReflectionChannel::skipSilence (int numSamples)
{
    if (diffusor)
        diffusor->skipSilence (numSamples);

    unit.skipSilence (numSamples);
    // The ramp keeps time with the skipped blocks, as it would have in addTo().
    level.takeBlock (numSamples);
}

int EarlyReflectionChannel::getMemorySamples() const
{
    // The stages follow one another, so their memories add up: 4000 samples for the taps and a
    // latency of 64 in both convolvers make 4000 + 192 + 192 = 4384.
    return unit.getMemorySamples() + (diffusor ? 3 * diffusor->getLatencySamples() : 0);
}

//======================================================================================================================
void EarlyReflectionEngine::prepare()
{
    // One block is enough for all channels because they take turns; a call must not ask for more
    // samples than the block size.
    workSpace = AlignedFloatVector (static_cast<size_t> (getConfiguration().blockSize));
}

void EarlyReflectionEngine::reset()
{
    std::ranges::for_each (channels, &EarlyReflectionChannel::reset);
}

void EarlyReflectionEngine::renderFrameChanged (const RenderFrame& frame)
{
    // The old channels keep their responses in the process's cache until the new ones have asked for theirs.
    const auto outgoing = std::exchange (channels, {});

    // Without responses or with the switch off the list stays empty, and the loops over it do
    // nothing.
    if (const auto responses = frame.room->createReflectionIR(); responses && frame.setup.earlyReflectionsOn)
        while (channels.size() < frame.pathLists.size())
            channels.push_back (std::make_unique<EarlyReflectionChannel> (getConfiguration(), *responses, frame));

    // New channels have no taps until this call.
    renderFrameUpdated (frame);
}

void EarlyReflectionEngine::renderFrameUpdated (const RenderFrame& frame)
{
    for (size_t entry = 0; entry < channels.size(); ++entry)
        channels[entry]->updateTaps (frame, entry);
}

// The engine keeps no copy of the gain, so channels built later need this call again.
void EarlyReflectionEngine::setLevel (float gain)
{
    for (auto& channel : channels)
        channel->setLevel (gain);
}

void EarlyReflectionEngine::addToCapsules (RoutedSignals routed, CapsuleBuffers capsules, int numSamples)
{
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i]->addTo (capsules[routed[i].capsule].data(), routed[i], workSpace.data(), numSamples);
}

void EarlyReflectionEngine::skipSilence (int numSamples)
{
    for (auto& channel : channels)
        channel->skipSilence (numSamples);
}

int EarlyReflectionEngine::getLongestSharedDelay() const
{
    // Stays apart from 0, which still means reading the shared history, by a tap without delay.
    int longest = -1;

    for (const auto& channel : channels)
        longest = std::max (longest, channel->getLongestSharedDelay());

    return longest;
}

int EarlyReflectionEngine::getMemorySamples() const
{
    // The channels sound side by side, so the longest memory counts, not the sum.
    int longest = 0;

    for (const auto& channel : channels)
        longest = std::max (longest, channel->getMemorySamples());

    return longest;
}
} // namespace orv
