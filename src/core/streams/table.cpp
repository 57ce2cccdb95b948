/*
 * Reads typed cells out of a table's row and raises the errors for bad data. Int, Float and List
 * go through Text, which looks up the column's position in the header that the rows share and
 * picks the cell there. A failure becomes a FatalError in FailCell or FailTable.
 */
#include "core/streams/table.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/functions/texts.h"
#include "platform/fault.h"
#include "platform/format.h"

namespace thicket {
namespace {

// In UTF-8, the bytes of a letter after its first have the form 10xxxxxx.
bool ContinuesALetter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Keeps a message to one readable line, whatever the table holds.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) return Format("\"{}\"", text);
    // Moves back to the start of a letter so that none is cut in two: one on bytes 39 to 41 brings
    // the length from 40 down to 39.
    std::size_t length = kLongest;
    while (length > 0 && ContinuesALetter(text[length])) --length;
    return Format("\"{}...\"", text.substr(0, length));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and so fails, where
    // it would otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text is refused, such as the ".5" of "1.5" read as an int, and so are "inf" and
    // "nan", which from_chars accepts for a float.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

TableRow::TableRow(std::shared_ptr<const TableHeader> header, std::string key, std::vector<std::string> cells)
    : _header(std::move(header)), _key(std::move(key)), _cells(std::move(cells)) {}

std::vector<std::string> TableRow::Columns() const {
    std::vector<std::string> names;
    for (const auto& [name, position] : _header->columns) names.push_back(name);
    return names;
}

bool TableRow::Has(std::string_view column) const {
    const std::size_t* position = _header->columns.Find(column);
    // A row may be shorter than its header; the columns past its end count as missing.
    return position != nullptr && *position < _cells.size();
}

const std::string& TableRow::Text(std::string_view column) const {
    // An empty cell is not a missing one: Text returns it, while Int and Float fail on it.
    if (!Has(column)) Fail(column, "the cell is missing");
    return _cells[_header->columns.At(column)];
}

int TableRow::Int(std::string_view column) const {
    if (const auto number = ParseNumber<int>(Text(column))) return *number;
    Fail(column, Quoted(Text(column)) + " is not a whole number");
}

float TableRow::Float(std::string_view column) const {
    if (const auto number = ParseNumber<float>(Text(column))) return *number;
    Fail(column, Quoted(Text(column)) + " is not a number");
}

std::vector<std::string> TableRow::List(std::string_view column) const {
    return Function::GetStringList(Text(column));
}

void TableRow::Fail(std::string_view column, std::string_view problem) const {
    FailCell(_header->tableName, _key, column, problem);
}

void FailCell(std::string_view tableName, std::string_view key, std::string_view column,
              std::string_view problem) {
    throw FatalError(
        Format("table {}, row {}, column {}: {}", tableName, Quoted(key), Quoted(column), problem));
}

void FailTable(std::string_view tableName, std::string_view problem) {
    throw FatalError(Format("table {}: {}", tableName, problem));
}

}  // namespace thicket
