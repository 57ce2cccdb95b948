/*
 * Checks rounding, turning and rectangle bounds at their edge values, each from a table of cases
 * that a loop runs through.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace thicket {
namespace {

TEST(Whole, NumbersAreRoundedWithinTheRangeAndNotANumberIsNothing) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int floored;
        int rounded;
    };
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, and floats outside the int range
    // stop at its ends, where a plain cast would be undefined.
    const Case cases[] = {
        {2.5f, 2, 2},    {3.5f, 3, 4},          {-0.25f, -1, 0},
        {-1.5f, -2, -2}, {1e20f, kMost, kMost}, {-1e20f, kLeast, kLeast},
        {NAN, 0, 0},
    };
    for (const auto& [value, floored, rounded] : cases) {
        EXPECT_EQ(FloorToInt(value), floored) << value;
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Turn, AnAxisTooShortToPointAnywhereTurnsNothing) {
    // Their lengths are 0, 0.000001 and 0.000005 (a 3-4-5 triangle). The later axis of length 5
    // still turns by 90 degrees, so an axis need not have length 1.
    const Vector3 axes[] = {{}, {1e-6f, 0, 0}, {0, -3e-6f, 4e-6f}};
    for (const Vector3& axis : axes) {
        EXPECT_EQ(AngleAxis(90, axis), Quaternion()) << axis.x << " " << axis.y << " " << axis.z;
    }
    const Vector3 turned = AngleAxis(90, {0, 5, 0}) * kForward;
    EXPECT_NEAR(Distance(turned, kRight), 0, 1e-6f);
}

TEST(Area, ARectHoldsEachOfItsEdgesAndNothingBeyondThem) {
    const Rect rect{{-2, 1}, {3, 5}};
    // A point on each edge and corner, and one a hair beyond it.
    const std::pair<Vector2, Vector2> cases[] = {
        {{-2, 3}, {-2.01f, 3}}, {{3, 3}, {3.01f, 3}},   {{0, 1}, {0, 0.99f}},
        {{0, 5}, {0, 5.01f}},   {{-2, 1}, {-2.01f, 1}}, {{3, 5}, {3, 5.01f}},
    };
    for (const auto& [edge, beyond] : cases) {
        EXPECT_TRUE(rect.Contains(edge)) << edge.x << " " << edge.y;
        EXPECT_FALSE(rect.Contains(beyond)) << beyond.x << " " << beyond.y;
    }
}

}  // namespace
}  // namespace thicket
