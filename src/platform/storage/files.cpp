#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/format.h"

namespace thicket {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(
        Format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

bool IsNameTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::size_t SizeOfRegularFile(const OpenFile& file, const fs::path& path) {
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    return static_cast<std::size_t>(status.st_size);
}

void WriteWhole(const fs::path& path, std::string_view content, Durability durability) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) Fail("create", path);
    while (!content.empty()) {
        const ssize_t written = write(file.Descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (durability == Durability::PowerLoss && fsync(file.Descriptor()) != 0) Fail("flush", path);
}

// As atomic as a rename over the old file, at less than half the cost: ext4 starts writing to the disk inside
// such a rename, but not inside a swap. False where there is no old file, or the system cannot swap.
bool SwapIn([[maybe_unused]] const fs::path& fresh, [[maybe_unused]] const fs::path& path) {
#ifdef RENAME_EXCHANGE
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored) &&
        renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        unlink(fresh.c_str());
        return true;
    }
#endif
    return false;
}

// Makes a rename in it last. Not every file system can, and the new file is in place either way.
void FlushFolder(const fs::path& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Descriptor());
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path, std::size_t limit) {
    if (const OpenFile file(path, O_RDONLY | O_NONBLOCK); file.IsOpen()) {
        std::string content(std::min(limit, SizeOfRegularFile(file, path)), '\0');
        std::size_t size = 0;
        while (size < content.size()) {
            const ssize_t count = read(file.Descriptor(), &content[size], content.size() - size);
            if (count < 0 && errno != EINTR) Fail("read", path);
            if (count == 0) content.resize(size);
            if (count > 0) size += static_cast<std::size_t>(count);
        }
        return content;
    }
    // A link to a file that is out of reach for now is not a missing file.
    const int error = errno;
    if ((error == ENOENT || error == ENOTDIR) && !IsNameTaken(path)) return std::nullopt;
    Fail("open", path, error);
}

void Files::Replace(const fs::path& path, std::string_view content, Durability durability) {
    std::error_code ignored;  // A folder that cannot be made shows when the file is created.
    fs::create_directories(path.parent_path(), ignored);

    const fs::path beside = fs::path(path) += ".tmp";
    try {
        WriteWhole(beside, content, durability);
        if (durability == Durability::Crash && SwapIn(beside, path)) return;
        if (std::rename(beside.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        unlink(beside.c_str());
        throw;
    }
    if (durability == Durability::PowerLoss) FlushFolder(path.parent_path());
}

fs::path Files::MoveAside(const fs::path& path, std::string_view suffix) {
    fs::path target = fs::path(path) += suffix;
    for (int number = 1; IsNameTaken(target); ++number) {
        target = fs::path(path) += Format("{}{}", suffix, number);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) Fail("move aside", path);
    return target;
}

}  // namespace thicket
