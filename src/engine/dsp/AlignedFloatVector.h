#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace orv
{
/** A cache line, in bytes, and enough for any vector instruction. */
inline constexpr std::size_t vectorAlignment = 64;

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
        return static_cast<Value*> (::operator new (count * sizeof (Value), std::align_val_t { vectorAlignment }));
    }

    void deallocate (Value* values, std::size_t) { ::operator delete (values, std::align_val_t { vectorAlignment }); }

    bool operator== (const AlignedAllocator&) const = default;
};

/** Floats that start on a cache line. */
using AlignedFloatVector = std::vector<float, AlignedAllocator<float>>;
} // namespace orv
