// Save files: each holds one whole record as an MS-NRBF stream.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/streams/saved_form.h"
#include "platform/services/log.h"
#include "platform/storage/files.h"

namespace thicket {
namespace FileStream::BinaryStream {

// Room for some hundred thousand items; no more of a file is read.
constexpr std::size_t kLargestSave = 8 << 20;

template <class Record>
std::string Serialize(const Record& record) {
    return Nrbf::Write(Nrbf::Encode(record));
}

// None for anything but a whole record of this class.
template <class Record>
std::optional<Record> Deserialize(std::string_view bytes) {
    try {
        return Nrbf::Decode<Record>(Nrbf::Read(bytes));
    } catch (const Nrbf::Malformed&) {
        return std::nullopt;
    }
}

// On failure the old file stays, an error is logged, and the result is false.
template <class Record>
bool Save(const Record& target, const std::filesystem::path& dataPath, std::string_view fileName,
          Durability durability = Durability::PowerLoss) {
    try {
        Files::Replace(dataPath / fileName, Serialize(target), durability);
        return true;
    } catch (const FileError& error) {
        Log::Error("Save failed: {}", error.what());
        return false;
    }
}

// None for a file that is missing or damaged, and, with an error logged, for one that cannot be opened.
template <class Record>
std::optional<Record> Load(const std::filesystem::path& dataPath, std::string_view fileName) {
    try {
        const auto bytes = Files::Read(dataPath / fileName, kLargestSave);
        return bytes ? Deserialize<Record>(*bytes) : std::nullopt;
    } catch (const FileError& error) {
        Log::Error("Load failed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace FileStream::BinaryStream

// The game names the group's members without it.
namespace BinaryStream = FileStream::BinaryStream;

}  // namespace thicket
