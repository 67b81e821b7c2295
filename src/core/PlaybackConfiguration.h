#pragma once

namespace orv
{
/** What the host plays. */
struct PlaybackConfiguration
{
    int sampleRate = 0;
    int numInputs = 0;
    int numOutputs = 0;
    int blockSize = 0; ///< The most samples that a block may hold.

    bool isValid() const { return sampleRate > 0 && numOutputs > 0 && blockSize > 0; }

    /** Whether something prepared for this configuration can play the other. Not symmetric: smaller blocks fit. */
    bool isCompatibleWith (const PlaybackConfiguration& other) const
    {
        return sampleRate == other.sampleRate && numInputs == other.numInputs && numOutputs == other.numOutputs
               && blockSize >= other.blockSize;
    }

    bool operator== (const PlaybackConfiguration&) const = default;
};

/** The latency reported to the host, in samples at any rate: the air filter's FFT block and half its response. */
inline constexpr int reportedLatencySamples = 192;
} // namespace orv
