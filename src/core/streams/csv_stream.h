// Reads the comma-separated data tables. It neither types nor unquotes the cells.
#pragma once

#include <string_view>

#include "core/streams/table.h"

namespace thicket {
namespace FileStream::CSVStream {

constexpr std::string_view kTableFolder = "Datas";

// Where lines and fields end. The reader finds the same places by a scan of its own, which takes linear time
// and no stack however long a line is.
constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";

// The asset "<dataPath>/<fileName>.csv". Without `allowNull`, lines whose first field is empty are skipped.
// A missing asset, a repeated column and a repeated key are FatalErrors.
Table ReadResources(std::string_view dataPath, std::string_view fileName, bool allowNull);

// One of the game's own tables.
inline Table ReadTable(std::string_view name) {
    return ReadResources(kTableFolder, name, true);
}

Table Parse(std::string_view tableName, std::string_view text, bool allowNull);

}  // namespace FileStream::CSVStream

// The game names the group's members without it.
namespace CSVStream = FileStream::CSVStream;

}  // namespace thicket
