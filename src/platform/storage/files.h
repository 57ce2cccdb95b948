// The files that the game writes. A file is only ever replaced whole, so a crash never leaves half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace thicket {

// Its text names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a replaced file is sure to survive.
enum class Durability {
    PowerLoss,  // Waits for the disk.
    Crash,      // Leaves the writing to the system, and so is cheap enough for the middle of a fight.
};

namespace Files {

// At most the first `limit` bytes. None when the file is missing; a FileError when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit);

// Makes the folder if need be. After a FileError the old file is as it was.
void Replace(const std::filesystem::path& path, std::string_view content, Durability durability);

// Renames the file to its name plus the suffix, numbered from 1 when that is taken, and gives the new path.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace Files
}  // namespace thicket
