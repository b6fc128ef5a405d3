/*
 * Gathers what the tests share: short names for gmock matchers, window sizes, and ways to print
 * and compare points.
 */
#pragma once

#include "playtest/Child.h"

#include <gmock/gmock.h>

#include <array>
#include <ostream>

namespace glm {

// Stands in namespace glm so that argument-dependent lookup finds it when a failed check prints a
// point.
inline std::ostream& operator<<(std::ostream& out, vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

} // namespace glm

namespace clinic {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The design's own shape, a tablet and a tall phone.
inline constexpr std::array<Vec2, 3> windowSizes{{{640, 1136}, {768, 1024}, {1080, 2340}}};

// The tolerance holds for x and y separately.
inline auto isNear(Vec2 expected, float tolerance = 0.01f)
{
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

} // namespace clinic
