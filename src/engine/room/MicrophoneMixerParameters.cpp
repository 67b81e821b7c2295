/*
 * Converts mixer strips to and from juce::var and answers which of them are heard. Each strip is a
 * binary block of its own and the mixer is an array of such blocks, so one damaged strip falls
 * back to its defaults without costing the others theirs. The queries go through getChannel(),
 * which makes an index outside the list behave like a default strip.
 */
#include "engine/room/MicrophoneMixerParameters.h"

#include "engine/room/MicrophoneCapsule.h"
#include "engine/room/ValueReader.h"

#include <algorithm>

namespace orv
{
MicrophoneMixerChannelParameters MicrophoneMixerChannelParameters::fromVar (const juce::var& value)
{
    constexpr auto lowestLevelDb = -200.0f, highestLevelDb = 24.0f; // Twice what the faders reach.

    ValueReader reader (value);
    // The two bools are solo and then mute, as toVar() writes them; swapping either side alone
    // would exchange them unnoticed.
    const MicrophoneMixerChannelParameters channel { reader.readFloat (lowestLevelDb, highestLevelDb),
                                                     reader.readFloat (0.0f, 1.0f), reader.readBool(),
                                                     reader.readBool() };
    return reader.isIntact() ? channel : MicrophoneMixerChannelParameters();
}

juce::var MicrophoneMixerChannelParameters::toVar() const
{
    juce::MemoryOutputStream stream;
    stream.writeFloat (levelDb);
    stream.writeFloat (pan);
    stream.writeBool (solo);
    stream.writeBool (mute);
    return stream.getMemoryBlock();
}

MicrophoneMixerParameters MicrophoneMixerParameters::fromVar (const juce::var& value)
{
    MicrophoneMixerParameters mixer;

    // A list that is too long is refused whole rather than cut: nine elements give no channels,
    // not eight.
    if (const auto* elements = value.getArray(); elements != nullptr && elements->size() <= maximumNumCapsules)
        for (const auto& element : *elements)
            mixer.channels.push_back (MicrophoneMixerChannelParameters::fromVar (element));

    return mixer;
}

juce::var MicrophoneMixerParameters::toVar() const
{
    juce::Array<juce::var> elements;

    for (const auto& channel : channels)
        elements.add (channel.toVar());

    return elements;
}

MicrophoneMixerChannelParameters MicrophoneMixerParameters::getChannel (int index) const
{
    return index >= 0 && index < getNumChannels() ? channels[size_t (index)] : MicrophoneMixerChannelParameters();
}

bool MicrophoneMixerParameters::isAnySolo() const
{
    return std::ranges::any_of (channels, &MicrophoneMixerChannelParameters::solo);
}

bool MicrophoneMixerParameters::isAudible (int index) const
{
    const auto channel = getChannel (index);
    // Mute wins over the channel's own solo. With only channel 0 soloed, channel 1 is silent, and
    // so is an index beyond the list, whose default strip has no solo.
    return ! channel.mute && (channel.solo || ! isAnySolo());
}
} // namespace orv
