/*
 * Checks how asset lines and asset folders are read, and that bad content or a missing folder ends
 * in a FatalError.
 */
#include "platform/storage/assets.h"

#include "platform/fault.h"
#include "platform/storage/asset_lines.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

TEST(AssetLines, NumbersAndColoursAreReadAndWhatIsNeitherStopsTheGame) {
    // Fields are taken from left to right, so the calls below must keep the order of these
    // strings.
    AssetLine line("a model, line 3", {"1.5", "FF8000", "inf", "part", "FF80"});
    EXPECT_EQ(line.Number(), 1.5f);
    EXPECT_EQ(line.HexColor(), Color::Hex(0xFF8000));
    EXPECT_THROW(line.Number(), FatalError) << "not a finite number";
    EXPECT_THROW(line.Number(), FatalError);
    // The field has four hex digits, too few for a colour.
    EXPECT_THROW(line.HexColor(), FatalError);
}

using AssetFolder = EngineTest;

TEST_F(AssetFolder, ListsItsFilesInOrderNamesAMissingOneAndReadsNoFolderAsAFile) {
    const std::vector<std::string> names = Assets::List("sprites", "@1.png");
    // Guards against an empty list, which would also count as sorted.
    EXPECT_GT(names.size(), 10U);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_THROW(Assets::Read("maps"), FatalError);
    EXPECT_THAT(
        [] { Assets::List("portraits", ".png"); },
        testing::ThrowsMessage<FatalError>("missing asset folder " + Assets::PathOf("portraits").string()));
}

}  // namespace
}  // namespace thicket
