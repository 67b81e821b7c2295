#pragma once

#include "fuzz/Targets.h"

/** Changes inputs the way their format invites: one value at a time, with the sizes and counts around it kept true.
    Mutating bytes alone breaks the map at the first such size, and everything after it goes unread.

    Both take a buffer that begins with an input of the given size, and return the size of the new one.
*/
namespace orv::test::fuzz
{
std::size_t mutateState (std::span<std::uint8_t> buffer, std::size_t size, unsigned seed);
std::size_t mutatePreset (std::span<std::uint8_t> buffer, std::size_t size, unsigned seed);
} // namespace orv::test::fuzz
