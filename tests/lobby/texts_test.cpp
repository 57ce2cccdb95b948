// How the lobby writes its numbers.
#include "lobby/texts.h"

#include <gtest/gtest.h>

namespace thicket {
namespace {

TEST(LobbyTexts, PlainDecimalsAreAsShortAsTheNumberAllowsAndNeverCutOrRaisedToAPower) {
    // 123'456.7f is stored as 123456.703125, yet the shorter text must come out. 16'777'216 is 2
    // to the 24th, up to which a float holds all whole numbers.
    const std::pair<float, std::string> cases[] = {
        {2, "2"},
        {0.5f, "0.5"},
        {12.5f, "12.5"},
        {-3.25f, "-3.25"},
        {0, "0"},
        {1'000'000, "1000000"},
        {123'456.7f, "123456.7"},
        {16'777'216, "16777216"},
        {0.0001f, "0.0001"},
        {0.1f + 0.2f, "0.3"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlainDecimal(value), text) << value;
}

}  // namespace
}  // namespace thicket
