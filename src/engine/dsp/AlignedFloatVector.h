#pragma once

#include "engine/dsp/BufferArena.h"

#include <cstddef>
#include <new>
#include <vector>

namespace orv
{
/** A cache line, in bytes, and enough for any vector instruction. */
inline constexpr std::size_t vectorAlignment = 64;

/** Under the address sanitizer each buffer is a block of the heap's, with guards around it. */
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool buffersUseArena = false;
#elif defined(__has_feature)
inline constexpr bool buffersUseArena = ! __has_feature (address_sanitizer);
#else
inline constexpr bool buffersUseArena = true;
#endif

/** Takes its memory from the shared BufferArena. */
template <typename Value>
struct AlignedAllocator
{
    using value_type = Value;

    AlignedAllocator() = default;

    template <typename Other>
    AlignedAllocator (const AlignedAllocator<Other>&)
    {
    }

    Value* allocate (std::size_t count)
    {
        static_assert (BufferArena::alignment % vectorAlignment == 0);

        if constexpr (buffersUseArena)
            return static_cast<Value*> (BufferArena::getShared().allocate (count * sizeof (Value)));
        else
            return static_cast<Value*> (::operator new (count * sizeof (Value), std::align_val_t { vectorAlignment }));
    }

    void deallocate (Value* values, std::size_t)
    {
        if constexpr (buffersUseArena)
            BufferArena::getShared().deallocate (values);
        else
            ::operator delete (values, std::align_val_t { vectorAlignment });
    }

    bool operator== (const AlignedAllocator&) const = default;
};

/** Floats that start on a cache line. */
using AlignedFloatVector = std::vector<float, AlignedAllocator<float>>;
} // namespace orv
