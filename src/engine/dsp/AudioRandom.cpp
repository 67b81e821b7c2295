/*
 * Makes random generators, choosing fixed or varying seeds by one process-wide flag read at each
 * call.
 */
#include "engine/dsp/AudioRandom.h"

#include <atomic>

namespace orv::audioRandom
{
namespace
{
std::atomic<bool> fixedSeed { false };
} // namespace

void useFixedSeed (bool shouldUseFixedSeed)
{
    // Relaxed order is enough, as the flag publishes no other data.
    fixedSeed.store (shouldUseFixedSeed, std::memory_order_relaxed);
}

juce::Random make()
{
    return fixedSeed.load (std::memory_order_relaxed) ? juce::Random (1) : juce::Random();
}
} // namespace orv::audioRandom
