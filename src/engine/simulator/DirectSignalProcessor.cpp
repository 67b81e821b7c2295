/*
 * Renders the direct sound in one of three ways and picks the way anew whenever a frame changes.
 * The positioned way reads the router's histories, one delayed reader per routing entry, and adds
 * to the capsule buffers, leaving the output silent for the mixer to fill. The unpositioned way
 * does the reverse: it writes the input to the output and leaves the capsules alone. A frame
 * update sets gains and delays by entry index, and the level is kept apart from them, so either
 * can change without the other.
 */
#include "engine/simulator/DirectSignalProcessor.h"

#include "engine/dsp/DelayLine.h"

namespace orv
{
namespace
{
class InactiveDirectSignalGenerator final : public DirectSignalGeneratorBase
{
public:
    void process (const juce::AudioBuffer<float>&, RoutedSignals, CapsuleBuffers, juce::AudioBuffer<float>& output,
                  int numSamples) override
    {
        // The output may be the same buffer as the input, so silence has to be written, not
        // assumed.
        output.clear (0, numSamples);
    }
};

/** The input as it is, for material that is already panned and needs only the room. */
class NoPositioningDirectSignalGenerator final : public DirectSignalGeneratorBase
{
public:
    explicit NoPositioningDirectSignalGenerator (int sampleRate) { level.prepare (sampleRate); }

    void process (const juce::AudioBuffer<float>& input, RoutedSignals, CapsuleBuffers,
                  juce::AudioBuffer<float>& output, int numSamples) override
    {
        // When both are one buffer the signal is already in place, and only the level remains to
        // be applied.
        if (&input != &output)
            for (int channel : { 0, 1 })
                output.copyFrom (channel, 0, input, channel, 0, numSamples);

        level.applyToBuffer (output, numSamples);
    }

    // The ramp moves on through a silence, so a fade begun before it is not still waiting when
    // sound returns.
    void skipSilence (int numSamples) override { level.takeBlock (numSamples); }
    void reset() override { level.jumpToTarget(); }
    void setLevel (float gain) override { level.setTarget (gain); }

private:
    GainRamp level;
};

/** The straight way from one source to one capsule. */
class SingleChannelDirectSignalGenerator
{
public:
    explicit SingleChannelDirectSignalGenerator (const PlaybackConfiguration& configuration)
        : sampleRate (configuration.sampleRate)
    {
        line.setMaximumDelay (maximumDelayMs);
        line.setRampTimes (glideMsPerSample);
        line.prepare (configuration.sampleRate);
    }

    /** The weight is the entry's, whose input channel the ring holds as it is. */
    void setPath (const SourceCapsulePaths& paths, float weight, int minimumDelaySamples)
    {
        const auto& path = paths.getDirectPath();
        const auto flightSamples = millisecondsToSamples (path.getDelayMs(), sampleRate);

        pathGain = paths.getGain (path) * weight;
        // Only the lateness behind the nearest path is left. At 48000 Hz a flight of 10 ms is 480
        // samples; with a minimum of 336 the line delays by 144.
        line.setDelaySamples (flightSamples - minimumDelaySamples);
        line.setGain (pathGain * level);
    }

    void setLevel (float gain)
    {
        level = gain;
        line.setGain (pathGain * level);
    }

    void reset() { line.reset(); }
    void skipSilence (int numSamples) { line.skip (numSamples); }
    int getLongestDelay() const { return line.getLongestDelaySamples(); }
    void addTo (float* capsule, const DelayRing& source, int numSamples)
    {
        line.readDelayedAdd (source, capsule, numSamples);
    }

private:
    // Applies to the lateness behind the nearest path, not to the whole flight time, as setPath()
    // takes off the minimum first.
    static constexpr float maximumDelayMs = 100.0f;

    /** Slow enough that a moving source does not audibly bend in pitch. */
    static constexpr float glideMsPerSample = 5.0f;

    int sampleRate;
    DelayReader line;
    // Both start at 0, so the line has no gain until setPath() and setLevel() have both been
    // called, in either order.
    float pathGain = 0.0f, level = 0.0f;
};

/** Each capsule hears each source with the gain of its path, and later than the nearest by the way between them. */
class BasicDirectSignalGenerator final : public DirectSignalGeneratorBase
{
public:
    BasicDirectSignalGenerator (const PlaybackConfiguration& configuration, size_t numEntries)
        : sampleRate (configuration.sampleRate),
          entries (numEntries, SingleChannelDirectSignalGenerator (configuration))
    {
    }

    void process (const juce::AudioBuffer<float>&, RoutedSignals routed, CapsuleBuffers capsules,
                  juce::AudioBuffer<float>& output, int numSamples) override
    {
        // Entry i belongs to routed signal i, so both lists must keep the frame's order. Several
        // entries may share a capsule, hence the adding; the capsule buffers must have been
        // cleared before.
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i].addTo (capsules[routed[i].capsule].data(), *routed[i].history, numSamples);

        output.clear (0, numSamples);
    }

    void reset() override { std::ranges::for_each (entries, &SingleChannelDirectSignalGenerator::reset); }

    void skipSilence (int numSamples) override
    {
        for (auto& entry : entries)
            entry.skipSilence (numSamples);
    }

    // All entries are built from the same configuration and limit, so the first speaks for all.
    int getLongestSharedDelay() const override { return entries.empty() ? -1 : entries.front().getLongestDelay(); }

    void setLevel (float gain) override
    {
        for (auto& entry : entries)
            entry.setLevel (gain);
    }

    void renderFrameUpdated (const RenderFrame& frame) override
    {
        // Taken once for the whole frame: every entry loses the same amount, which keeps the time
        // differences between capsules.
        const auto minimumDelay = frame.getMinimumDirectDelaySamples (sampleRate);

        for (size_t i = 0; i < entries.size(); ++i)
            entries[i].setPath (frame.pathLists[i], frame.routing.matrix[i].getWeight(), minimumDelay);
    }

private:
    const int sampleRate;
    std::vector<SingleChannelDirectSignalGenerator> entries;
};
} // namespace

// A generator exists from the start, so reset() and getGenerator() can dereference it before the
// first frame.
DirectSignalProcessor::DirectSignalProcessor() : generator (std::make_unique<InactiveDirectSignalGenerator>()) {}

void DirectSignalProcessor::renderFrameChanged (const RenderFrame& frame)
{
    generator = createGenerator (frame);
    // A new generator knows no paths yet; without this the positioned one would keep path gains of
    // 0.
    generator->renderFrameUpdated (frame);
}

std::unique_ptr<DirectSignalGeneratorBase> DirectSignalProcessor::createGenerator (const RenderFrame& frame) const
{
    // Comes before the positioning switch, so a frame without paths is silent even when
    // positioning is off.
    if (! frame.setup.directSignalOn || frame.pathLists.empty())
        return std::make_unique<InactiveDirectSignalGenerator>();

    if (! frame.setup.directSignalPositioned)
        return std::make_unique<NoPositioningDirectSignalGenerator> (getConfiguration().sampleRate);

    return std::make_unique<BasicDirectSignalGenerator> (getConfiguration(), frame.pathLists.size());
}
} // namespace orv
