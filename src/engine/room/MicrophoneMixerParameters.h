#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace orv
{
/** The mixer strip of one capsule. */
struct MicrophoneMixerChannelParameters
{
    float levelDb = 0.0f;
    float pan = 0.5f; ///< From 0, left, to 1, right.
    bool solo = false;
    bool mute = false;

    /** A value that is missing or damaged gives the default. */
    static MicrophoneMixerChannelParameters fromVar (const juce::var&);
    juce::var toVar() const;

    bool operator== (const MicrophoneMixerChannelParameters&) const = default;
};

/** The value of "Microphone Mixer Parameters": a channel for each capsule of the group's array, in the same order. */
struct MicrophoneMixerParameters
{
    std::vector<MicrophoneMixerChannelParameters> channels;

    /** Anything but an array of a sensible length gives no channels. */
    static MicrophoneMixerParameters fromVar (const juce::var&);
    juce::var toVar() const;

    int getNumChannels() const { return int (channels.size()); }

    /** The default for a channel that is not in the list. */
    MicrophoneMixerChannelParameters getChannel (int index) const;

    bool isAnySolo() const;

    /** Neither muted nor silenced by another channel's solo. This holds for channels beyond the list as well. */
    bool isAudible (int index) const;

    bool operator== (const MicrophoneMixerParameters&) const = default;
};
} // namespace orv
