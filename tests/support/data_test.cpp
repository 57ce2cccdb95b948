/*
 * Starts the game's data services and edits the files they load. SetCells rewrites a whole table
 * with one row changed, which counts from the next StartServices on, while WriteSave puts its
 * bytes straight into the data folder.
 */
#include "support/data_test.h"

#include <fstream>

#include "core/localize_controller.h"
#include "core/streams/binary_stream.h"
#include "core/streams/csv_stream.h"

namespace thicket {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    return Files::Read(path, BinaryStream::kLargestSave).value_or("");
}

std::string Line(const TableRow& row, const std::function<std::string(const std::string&)>& cellOf) {
    std::string line;
    for (const std::string& column : row.Columns()) line += "," + cellOf(column);
    // Drops the comma before the first cell: ",a,b" becomes "a,b". A row without columns would
    // make `substr` throw.
    return line.substr(1);
}

}  // namespace

void DataTest::StartServices() {
    Restart();
    // Cleared after the restart, so that what the old engine logged as it closed is gone too.
    log.clear();
    DataController::Create();
    LocalizeController::Create();
    QuestController::Create();
    PlayerManager::Create();
}

void DataTest::SetCells(std::string_view table, std::string_view key,
                        const std::map<std::string, std::string>& cells) {
    const std::string asset = Format("Datas/{}.csv", table);
    const Table rows = CSVStream::Parse(table, ReadWhole(setup.assetsFolder / asset), true);
    // A misspelt column stops here, before anything is written; otherwise the loop below would
    // ignore it silently.
    for (const auto& [column, cell] : cells) ASSERT_TRUE(rows.At(key).Has(column)) << column;

    // With the identity each column gives its own name, which makes the header line.
    std::string text = Line(rows.At(key), std::identity());
    for (const auto& entry : rows) {
        text += "\n" + Line(entry.second, [&](const std::string& column) {
                    return entry.first == key && cells.contains(column) ? cells.at(column)
                                                                        : entry.second.Text(column);
                });
    }
    ReplaceAsset(asset, text);
}

std::string DataTest::ReadSave(std::string_view name) const {
    return ReadWhole(setup.dataFolder / name);
}

void DataTest::WriteSave(std::string_view name, std::string_view bytes) const {
    std::ofstream(setup.dataFolder / name, std::ios::binary) << bytes;
}

}  // namespace thicket
