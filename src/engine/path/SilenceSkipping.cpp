#include "engine/path/SilenceSkipping.h"

#include <atomic>

namespace orv::silenceSkipping
{
namespace
{
std::atomic<bool> enabled { true }, counting { false };

// Not thread_local: a plug-in's first use of one on a new thread allocates its thread's copy of them.
std::atomic<std::int64_t> blocksSkipped { 0 };
} // namespace

void setEnabled (bool shouldSkip)
{
    enabled.store (shouldSkip, std::memory_order_relaxed);
}

bool isEnabled()
{
    return enabled.load (std::memory_order_relaxed);
}

void setCounting (bool shouldCount)
{
    counting.store (shouldCount, std::memory_order_relaxed);
}

std::int64_t getBlocksSkipped()
{
    return blocksSkipped.load (std::memory_order_relaxed);
}

void countSkippedBlock()
{
    if (counting.load (std::memory_order_relaxed))
        blocksSkipped.fetch_add (1, std::memory_order_relaxed);
}
} // namespace orv::silenceSkipping
