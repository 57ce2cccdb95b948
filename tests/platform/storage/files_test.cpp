#include "platform/storage/files.h"

#include <gtest/gtest.h>

#include "playtest/temporary_folder.h"

namespace thicket {
namespace {

namespace fs = std::filesystem;

class SavedFiles : public testing::Test {
protected:
    fs::path PathOf(std::string_view name) const { return folder.Path() / name; }

    TemporaryFolder folder;
};

TEST_F(SavedFiles, WhatIsWrittenIsReadBackUpToTheLimit) {
    const fs::path path = PathOf("profile/save.dat");
    for (const auto durability : {Durability::PowerLoss, Durability::Crash}) {
        Files::Replace(path, "fives", durability);
        EXPECT_EQ(Files::Read(path, 100), "fives");
        EXPECT_EQ(Files::Read(path, 3), "fiv");
    }
    const fs::perms perms = fs::status(path).permissions();
    EXPECT_EQ(perms & (fs::perms::owner_read | fs::perms::owner_write),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files::Read(PathOf("missing.dat"), 100), std::nullopt);
}

}  // namespace
}  // namespace thicket
