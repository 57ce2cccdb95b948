/*
 * Checks that Range leaves out its upper end, and that an empty or reversed range, such as 9 to 2,
 * gives its start.
 */
#include "platform/services/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thicket {
namespace {

TEST(RandomNumbers, AnEmptyRangeGivesItsStartAndAnyOtherKeepsWithinItself) {
    RandomGenerator generator(7);
    EXPECT_EQ(generator.Range(3, 3), 3);
    EXPECT_EQ(generator.Range(9, 2), 9);
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_THAT(generator.Range(-2, 3), testing::AllOf(testing::Ge(-2), testing::Lt(3)));
    }
}

}  // namespace
}  // namespace thicket
