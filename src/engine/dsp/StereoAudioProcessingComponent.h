/*
 * Holds two channel components and passes preparation and reset on to both, while processing is
 * left to the owner through the index operators and iterators.
 */
#pragma once

#include "engine/dsp/AudioProcessingComponent.h"

#include <array>

namespace orv
{
/** A one-channel component twice: 0 is left, 1 is right. The owner drives each channel itself. */
template <typename Channel>
class StereoAudioProcessingComponent : public AudioProcessingComponent
{
public:
    void prepare() override
    {
        for (auto& channel : channels)
        {
            // Each channel has a configuration of its own, which must be in place before its
            // prepare() runs.
            channel.setConfiguration (getConfiguration());
            channel.prepare();
        }
    }

    void reset() override { std::ranges::for_each (channels, &Channel::reset); }

    // The index is not checked: only 0 and 1 are valid.
    Channel& operator[] (int channel) { return channels[static_cast<std::size_t> (channel)]; }
    const Channel& operator[] (int channel) const { return channels[static_cast<std::size_t> (channel)]; }
    auto begin() { return channels.begin(); }
    auto end() { return channels.end(); }

private:
    std::array<Channel, 2> channels;
};
} // namespace orv
