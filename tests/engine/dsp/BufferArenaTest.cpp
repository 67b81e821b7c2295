/*
 * Checks an arena that hands out aligned blocks from chunks it makes and drops as needed. A long
 * random run holds the arena against a plain list of the live blocks, which predicts the bytes in
 * use and the contents of the memory. Two shorter tests pin down where small requests land and
 * that the allocation trap counts the arena's own calls.
 */
#include "engine/dsp/BufferArena.h"
#include "support/AllocationTrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace orv::test
{
namespace
{
struct Block
{
    std::byte* start = nullptr;
    std::size_t size = 0;
    unsigned char pattern = 0;
};

std::uintptr_t address (const void* block)
{
    return reinterpret_cast<std::uintptr_t> (block);
}
} // namespace

TEST (BufferArena, BlocksNeverOverlapKeepTheirContentsAndAllMemoryGoesBackWithTheLast)
{
    BufferArena arena;
    std::vector<Block> live;
    std::mt19937 random (7);
    std::size_t expectedBytes = 0;

    // Checks the pattern while the memory still belongs to the block, then gives it back. The
    // block is copied out of the list first, because erasing moves the later entries down.
    const auto release = [&] (std::size_t index)
    {
        const auto block = live[index];

        for (std::size_t i = 0; i < block.size; ++i)
            ASSERT_EQ (std::to_integer<unsigned char> (block.start[i]), block.pattern) << "another block wrote here";

        // The arena counts in steps of 64 bytes, rounded up: 1 byte counts as 64, and 65 bytes as
        // 128.
        expectedBytes -= (block.size + 63) / 64 * 64;
        arena.deallocate (block.start);
        live.erase (live.begin() + static_cast<std::ptrdiff_t> (index));
    };

    // Sizes from a few bytes to beyond what a chunk takes, so that holes are split, filled and merged again.
    std::uniform_int_distribution<std::size_t> size (1, 80'000);
    std::uniform_int_distribution<std::size_t> large (BufferArena::chunkSize / 4 + 1, BufferArena::chunkSize);

    for (int step = 0; step < 4000; ++step)
    {
        // Three steps in five allocate and two free, so the list grows by about one block in five
        // steps and ends with some 800, enough to need several chunks.
        if (live.empty() || random() % 5 < 3)
        {
            const auto bytes = random() % 100 == 0 ? large (random) : size (random);
            auto* start = static_cast<std::byte*> (arena.allocate (bytes));
            ASSERT_EQ (address (start) % BufferArena::alignment, 0u);

            for (const auto& other : live)
                ASSERT_TRUE (start + bytes <= other.start || other.start + other.size <= start)
                    << "a block of " << bytes << " bytes overlaps one of " << other.size;

            const auto pattern = static_cast<unsigned char> (step);
            std::memset (start, pattern, bytes);
            live.push_back ({ start, bytes, pattern });
            expectedBytes += (bytes + 63) / 64 * 64;
        }
        else
        {
            release (random() % live.size());
        }

        ASSERT_EQ (arena.getBytesInUse(), expectedBytes);
    }

    EXPECT_GT (arena.getNumChunks(), 1u);

    while (! live.empty())
        release (random() % live.size());

    EXPECT_EQ (arena.getBytesInUse(), 0u);
    EXPECT_EQ (arena.getNumChunks(), 0u) << "an empty chunk was kept";
}

TEST (BufferArena, FillsTheLowestHoleFirstSoThatBuffersMadeTogetherLieTogether)
{
    BufferArena arena;
    auto* first = static_cast<std::byte*> (arena.allocate (1000));
    auto* second = static_cast<std::byte*> (arena.allocate (1000));
    auto* third = static_cast<std::byte*> (arena.allocate (1000));

    EXPECT_EQ (second - first, 1024);
    EXPECT_EQ (third - second, 1024);

    // Two neighbouring holes merge into one that takes a block as large as both.
    arena.deallocate (first);
    arena.deallocate (second);
    // 1000 bytes take 1024, so the two holes make exactly 2048. The third block still bounds them;
    // unmerged, neither hole could take this request.
    auto* both = static_cast<std::byte*> (arena.allocate (2048));
    EXPECT_EQ (both, first);

    arena.deallocate (both);
    arena.deallocate (third);
    EXPECT_EQ (arena.getNumChunks(), 0u);
}

TEST (BufferArena, EachCallIsSeenByTheAllocationTrap)
{
    // The real-time tests rely on the trap: a buffer made or freed on the audio thread must not pass unseen.
    BufferArena arena;
    // This block keeps its chunk alive during both traps, so the counts don't depend on a chunk
    // being made or dropped.
    void* block = arena.allocate (512);
    void* another = nullptr;

    {
        const AllocationTrap trap;
        another = arena.allocate (512);
        EXPECT_GT (trap.getCount(), 0) << "allocating";
    }

    {
        const AllocationTrap trap;
        arena.deallocate (another);
        EXPECT_GT (trap.getCount(), 0) << "freeing";
    }

    arena.deallocate (block);
}
} // namespace orv::test
