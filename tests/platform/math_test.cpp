#include "platform/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace thicket
