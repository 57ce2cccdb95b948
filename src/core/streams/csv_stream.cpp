#include "core/streams/csv_stream.h"

#include <algorithm>
#include <optional>
#include <span>

#include "platform/format.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

using Pieces = std::vector<std::string_view>;

// CR LF, LF CR, a lone LF and a lone CR each end one line.
Pieces SplitLines(std::string_view text) {
    Pieces lines;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
}

// A comma splits when an even number of double quotes follows it in the line.
Pieces SplitFields(std::string_view line) {
    Pieces fields;
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotesAhead;
        if (line[at] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Every white-space character of Unicode, in UTF-8: the ASCII ones, the next line, the no-break space, the
// typographic spaces and separators, and the ideographic space.
constexpr std::string_view kWhiteSpace[] = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// A whole character always matches, since no UTF-8 sequence holds another one's first byte.
std::size_t SpaceLength(std::string_view text, bool atEnd) {
    for (const std::string_view space : kWhiteSpace) {
        if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
    }
    return 0;
}

std::string_view Trimmed(std::string_view text) {
    while (const std::size_t length = SpaceLength(text, false)) text.remove_prefix(length);
    while (const std::size_t length = SpaceLength(text, true)) text.remove_suffix(length);
    return text;
}

class TableBuilder {
public:
    TableBuilder(std::string_view tableName, std::string_view headerLine) : _names(SplitFields(headerLine)) {
        _header->tableName = tableName;
        for (std::size_t position = 0; position < _names.size(); ++position) {
            const bool isNew = _header->columns.Add(Trimmed(_names[position]), position);
            if (!isNew && !_firstRepeat) _firstRepeat = position;
        }
    }

    void AddRow(const Pieces& fields) {
        std::vector<std::string> cells(std::min(fields.size(), _names.size()));
        for (std::size_t at = 0; at < cells.size(); ++at) cells[at] = Trimmed(fields[at]);
        const bool holdsRepeat = _firstRepeat && *_firstRepeat < cells.size();

        const std::string_view key = fields.front();
        TableRow row(_header, std::string(key), std::move(cells));
        if (holdsRepeat) row.Fail(Trimmed(_names[*_firstRepeat]), "two columns have this name");
        if (_table.Contains(key)) row.Fail(Trimmed(_names.front()), "two rows have this key");
        _table.Add(key, std::move(row));
    }

    Table Take() { return std::move(_table); }

private:
    Pieces _names;
    std::shared_ptr<TableHeader> _header = std::make_shared<TableHeader>();
    std::optional<std::size_t> _firstRepeat;
    Table _table;
};

}  // namespace

Table FileStream::CSVStream::ReadResources(std::string_view dataPath, std::string_view fileName,
                                           bool allowNull) {
    return Parse(fileName, Assets::Read(Format("{}/{}.csv", dataPath, fileName)), allowNull);
}

Table FileStream::CSVStream::Parse(std::string_view tableName, std::string_view text, bool allowNull) {
    // Spreadsheets put it in front of the Korean texts that they export.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    const Pieces lines = SplitLines(text);
    TableBuilder builder(tableName, lines.front());
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const Pieces fields = SplitFields(line);
        if (allowNull || !fields.front().empty()) builder.AddRow(fields);
    }
    return builder.Take();
}

}  // namespace thicket
