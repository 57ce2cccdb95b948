// Feeds the table reader any text and asks for its cells in every way. All it may answer with is a one-line
// FatalError.
#include <cstdint>
#include <cstdlib>

#include "core/streams/csv_stream.h"
#include "platform/fault.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

std::string_view tableText;

void AllowFatalError(auto step) {
    try {
        step();
    } catch (const FatalError& error) {
        if (std::string_view(error.what()).find_first_of("\r\n") != std::string_view::npos) std::abort();
    }
}

void ReadCells(const TableRow& row) {
    for (const std::string& column : row.Columns()) {
        if (!row.Has(column)) continue;
        row.List(column);
        AllowFatalError([&] { row.Int(column); });
        AllowFatalError([&] { row.Float(column); });
    }
}

}  // namespace

// Takes the place of the engine's assets.
std::string Assets::Read(std::string_view /*asset*/) {
    return std::string(tableText);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tableText = {reinterpret_cast<const char*>(data), size};
    AllowFatalError([&] {
        const Table table = CSVStream::ReadResources("Datas", "Fuzzed", size % 2 == 0);
        if (!table.empty()) ReadCells(std::prev(table.end())->second);
    });
    return 0;
}

}  // namespace thicket
