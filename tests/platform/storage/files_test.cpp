/*
 * Checks writing, reading and moving files in a temporary folder, and the exact text of the
 * failures. These are provoked by real obstacles: a folder where a file should be, a file where a
 * folder should be, and a file that is missing.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <system_error>

#include "platform/format.h"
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
        // The first round also has to create the profile folder; the second replaces a file that
        // exists.
        Files::Replace(path, "fives", durability);
        EXPECT_EQ(Files::Read(path, 100), "fives");
        // A file longer than the limit is cut off there, not refused.
        EXPECT_EQ(Files::Read(path, 3), "fiv");
    }
    const fs::perms perms = fs::status(path).permissions();
    EXPECT_EQ(perms & (fs::perms::owner_read | fs::perms::owner_write),
              fs::perms::owner_read | fs::perms::owner_write);
    // A missing file gives an empty result, not a FileError.
    EXPECT_EQ(Files::Read(PathOf("missing.dat"), 100), std::nullopt);
}

TEST_F(SavedFiles, EachFailureNamesWhatItCouldNotDoWithWhichFileAndWhy) {
    const fs::path room = PathOf("room");
    const fs::path note = PathOf("note.dat");
    fs::create_directories(room);
    Files::Replace(note, "kept", Durability::Crash);
    const auto reason = [](int error) { return std::generic_category().message(error); };
    // The text goes to a .tmp file beside its target, which then takes the target's place. So a
    // bad parent fails at creating, and a folder in the way only at replacing.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Files::Read(room, 100); }, Format("cannot read {}: {}", room.string(), reason(EISDIR))},
        {[&] { Files::Replace(note / "save.dat", "x", Durability::Crash); },
         Format("cannot create {}/save.dat.tmp: {}", note.string(), reason(ENOTDIR))},
        {[&] { Files::Replace(room, "x", Durability::Crash); },
         Format("cannot replace {}: {}", room.string(), reason(EISDIR))},
        {[&] { Files::MoveAside(PathOf("gone.dat"), ".bad"); },
         Format("cannot move aside {}: {}", PathOf("gone.dat").string(), reason(ENOENT))},
    };
    for (const auto& [attempt, message] : cases) {
        EXPECT_THAT(attempt, testing::ThrowsMessage<FileError>(message));
    }
    EXPECT_TRUE(fs::is_directory(room)) << "a folder in the way stays";
    EXPECT_EQ(Files::Read(note, 100), "kept");
}

}  // namespace
}  // namespace thicket
