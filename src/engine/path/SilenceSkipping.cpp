#include "engine/path/SilenceSkipping.h"

#include <atomic>

namespace orv::silenceSkipping
{
namespace
{
std::atomic<bool> enabled { true };

// One for each thread, so that the audio threads of a host never share the cache line of a counter.
thread_local std::int64_t blocksSkipped = 0;
} // namespace

void setEnabled (bool shouldSkip)
{
    enabled.store (shouldSkip, std::memory_order_relaxed);
}

bool isEnabled()
{
    return enabled.load (std::memory_order_relaxed);
}

std::int64_t getBlocksSkippedOnThisThread()
{
    return blocksSkipped;
}

void countSkippedBlock()
{
    ++blocksSkipped;
}
} // namespace orv::silenceSkipping
