#pragma once

#include <array>
#include <cstddef>

namespace orv
{
inline constexpr int maximumReflectionOrder = 2;

/** The indices of the surfaces that a sound is reflected by, in turn. Empty for the direct sound. */
struct SurfaceChain
{
    std::array<int, maximumReflectionOrder> indices {};
    int order = 0;

    auto begin() const { return indices.begin(); }
    auto end() const { return indices.begin() + order; }

    SurfaceChain followedBy (int surface) const
    {
        auto longer = *this;
        longer.indices[std::size_t (longer.order++)] = surface;
        return longer;
    }

    bool operator== (const SurfaceChain&) const = default;
};
} // namespace orv
