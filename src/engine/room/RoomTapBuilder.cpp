/*
 * Turns the reflection paths between one source and one capsule into delayed gains, leaving out
 * the direct path and those that arrive too late or too quiet.
 */
#include "engine/room/RoomTapBuilder.h"

#include "engine/dsp/Decibels.h"

namespace orv
{
namespace
{
constexpr double liftInEveryRoomDb = 0.5;
constexpr double quietestTapDb = -70.0;
} // namespace

float RoomTapBuilder::getSurfaceGain (int surface) const
{
    for (const auto& entry : surfaceGains)
        if (entry.surface == surface)
            return decibelsToGain (entry.levelDb)
                   * (entry.polarity == RoomSurfaceGain::Polarity::inverted ? -1.0f : 1.0f);

    return 1.0f;
}

std::vector<RoomTap> RoomTapBuilder::buildTaps (const SourceCapsulePaths& entry) const
{
    const auto level = decibelsToGain (levelDb + liftInEveryRoomDb);
    const auto threshold = decibelsToGain (quietestTapDb);

    std::vector<RoomTap> taps;
    taps.reserve (entry.paths.size());

    for (const auto& path : entry.paths)
    {
        const auto delayMs = path.getDelayMs() - offsetMs;

        if (path.getOrder() == 0 || delayMs > maximumDelayMs)
            continue;

        auto gain = level * entry.getGain (path) * (path.getOrder() == 2 ? secondOrderFactor : 1.0f);

        for (const auto surface : path.surfaces)
            gain *= getSurfaceGain (surface);

        // The magnitude is tested, as an inverted reflection has a negative gain. The fade comes
        // later, so a faded tap can end up below the threshold.
        if (std::abs (gain) > threshold)
        {
            // With a window of 4 ms, a tap at 2 ms has a fade of 0.5 and keeps an eighth of its
            // gain.
            const auto fade = std::min (float (delayMs) / windowMs, 1.0f);
            taps.push_back ({ gain * fade * fade * fade, float (delayMs) });
        }
    }

    return taps;
}
} // namespace orv
