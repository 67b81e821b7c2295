/*
 * Lets tests compare vectors component by component within a tolerance, and print them readably
 * when they differ.
 */
#pragma once

#include "engine/room/Vector3d.h"

#include <gmock/gmock.h>

namespace orv
{
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Vector3d.
inline void PrintTo (const Vector3d& v, std::ostream* stream)
{
    *stream << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
} // namespace orv

namespace orv::test
{
inline testing::Matcher<Vector3d> isNear (Vector3d expected, float tolerance = 1.0e-5f)
{
    return testing::AllOf (testing::Field (&Vector3d::x, testing::FloatNear (expected.x, tolerance)),
                           testing::Field (&Vector3d::y, testing::FloatNear (expected.y, tolerance)),
                           testing::Field (&Vector3d::z, testing::FloatNear (expected.z, tolerance)));
}
} // namespace orv::test
