/*
 * Proves the trap by known cases: one running count goes up for an allocation, for a release and
 * for a string's storage.
 */
#include "support/AllocationTrap.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// Every "allocates nothing" test rests on this one.
TEST (AllocationTrap, SeesAllocationsAndReleases)
{
    const orv::test::AllocationTrap trap;
    juce::MemoryBlock block (100);
    EXPECT_EQ (trap.getCount(), 1);

    block.reset();
    EXPECT_EQ (trap.getCount(), 2);

    const auto text = juce::String::repeatedString ("made with new", 10);
    EXPECT_GT (trap.getCount(), 2);
}
