#pragma once

#include "engine/room/OrvRoom.h"

#include <gmock/gmock.h>

namespace orv::test
{
/** Figures of the default scene at 48 kHz, calculated independently of this code. */
namespace calculated
{
inline long countPathsOfOrder (const SourceCapsulePaths& entry, int order)
{
    return std::ranges::count (entry.paths, order, &ReflectionPath::getOrder);
}

/** Both capsules hear the source from as far, as loud and by as many reflections. */
inline void expectDefaultScene (const std::vector<SourceCapsulePaths>& entries)
{
    ASSERT_EQ (entries.size(), 2u);

    for (const auto& entry : entries)
    {
        EXPECT_NEAR (entry.getDirectPath().distance, 6.0840, 0.00005);
        EXPECT_NEAR (entry.getGain (entry.getDirectPath()), 0.5513, 0.00005);
        EXPECT_EQ (countPathsOfOrder (entry, 1), 6);
        EXPECT_EQ (countPathsOfOrder (entry, 2), 18);
    }
}

/** The left capsule's first-order taps, for the surfaces in their order. */
inline void expectDefaultFirstOrderTaps (const std::vector<RoomTap>& taps)
{
    const RoomTap expected[] { { -0.0114f, 124.84f }, { 0.0224f, 82.41f },  { 0.0349f, 122.66f },
                               { 0.0942f, 78.90f },   { -0.0793f, 61.30f }, { 0.1506f, 25.96f } };
    ASSERT_EQ (taps.size(), std::size (expected));

    for (size_t i = 0; i < taps.size(); ++i)
    {
        EXPECT_NEAR (taps[i].gain, expected[i].gain, 0.00005) << i;
        EXPECT_NEAR (taps[i].delayMs, expected[i].delayMs, 0.005) << i;
    }
}
} // namespace calculated
} // namespace orv::test
