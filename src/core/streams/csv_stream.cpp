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

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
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

Table CSVStream::ReadResources(std::string_view dataPath, std::string_view fileName, bool allowNull) {
    return Parse(fileName, Assets::Read(Format("{}/{}.csv", dataPath, fileName)), allowNull);
}

Table CSVStream::Parse(std::string_view tableName, std::string_view text, bool allowNull) {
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
