// A data table: rows by key, in the order of the file, and their cells by column name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"

namespace thicket {

// What the rows of one table share.
struct TableHeader {
    std::string tableName;
    OrderedMap<std::size_t> columns;  // Each name's position.
};

// A cell that is missing, or is not what was asked for, is a FatalError that names table, row and column.
class TableRow {
public:
    TableRow(std::shared_ptr<const TableHeader> header, std::string key, std::vector<std::string> cells);

    const std::string& Key() const { return _key; }
    std::vector<std::string> Columns() const;  // Those of the header, in its order.
    bool Has(std::string_view column) const;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    std::vector<std::string> List(std::string_view column) const;  // The items between "|".

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

private:
    std::shared_ptr<const TableHeader> _header;
    std::string _key;
    std::vector<std::string> _cells;
};

using Table = OrderedMap<TableRow>;

// For what is found wrong once the rows have become records, and for what is wrong with a table as a whole.
[[noreturn]] void FailCell(std::string_view tableName, std::string_view key, std::string_view column,
                           std::string_view problem);
[[noreturn]] void FailTable(std::string_view tableName, std::string_view problem);

}  // namespace thicket
