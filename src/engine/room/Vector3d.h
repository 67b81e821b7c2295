#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

namespace orv
{
/** A position in metres, or a direction. On the stage x runs across (negative to the audience's left), y towards the
    back and z upwards.
*/
struct Vector3d
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3d operator+ (Vector3d other) const { return { x + other.x, y + other.y, z + other.z }; }
    constexpr Vector3d operator- (Vector3d other) const { return { x - other.x, y - other.y, z - other.z }; }
    constexpr Vector3d operator* (float factor) const { return { x * factor, y * factor, z * factor }; }
    bool operator== (const Vector3d&) const = default;

    constexpr float dot (Vector3d other) const { return x * other.x + y * other.y + z * other.z; }

    constexpr Vector3d cross (Vector3d other) const
    {
        return { y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x };
    }

    float getLength() const { return std::sqrt (dot (*this)); }

    /** Not finite for a vector of length 0. */
    Vector3d normalised() const { return *this * (1.0f / getLength()); }

    void writeToStream (juce::OutputStream& stream) const
    {
        for (const auto coordinate : { x, y, z })
            stream.writeFloat (coordinate);
    }
};
} // namespace orv
