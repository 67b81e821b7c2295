#pragma once

#include "core/metering/MeteringRegistry.h"
#include "core/threads/ControlTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace orv
{
/** Publishes the linear peak levels of an instance's latest output block. */
class LevelBroadcaster final : public MeteringBroadcaster
{
public:
    static constexpr auto levelsName = "OLev";
    static constexpr int numChannels = 2;

    LevelBroadcaster() : MeteringBroadcaster (levelsName) {}

    /** Audio thread. */
    void process (const juce::AudioBuffer<float>&, int numSamples);

    float getPeak (int channel) const { return peaks[static_cast<size_t> (channel)].load (std::memory_order_relaxed); }

private:
    std::array<std::atomic<float>, numChannels> peaks {};
};

/** Fetches those levels every 120 ms, once it is added to an instance's metering registry. Message thread. */
class LevelListener : public MeteringListener
{
public:
    static constexpr std::chrono::milliseconds refreshInterval { 120 };

    LevelListener();

    /** As of the last tick; 0 if no block had come since the tick before. */
    float getLevel (int channel) const { return levels[static_cast<size_t> (channel)]; }

protected:
    virtual void levelsChanged() = 0;

private:
    void timerCallback();

    std::array<float, LevelBroadcaster::numChannels> levels {};
    ControlTimer timer { refreshInterval, [this] { timerCallback(); } };
};
} // namespace orv
