/*
 * Reads the costs of levelling from CSV tables and fails on a table of the wrong shape. CostTable
 * finds rows by place, and StepColumns makes sure that a row has as many columns as there are
 * steps before they are used. A gear grade's list is filled in order, first an empty level 0, then
 * the steps, then the top level, so that in a complete list an item's level is its index.
 */
#include "data/level_up_data.h"

#include "core/streams/csv_stream.h"
#include "data/levels.h"
#include "data/table_codes.h"
#include "platform/format.h"

namespace thicket {
namespace {

// 30 levels have 29 steps between them.
constexpr std::size_t kStepCount = kMaxLevel - 1;
constexpr int kNoNextLevel = -1;

// These tables' rows are known by their place, not by their key.
class CostTable {
public:
    explicit CostTable(std::string_view name) : _name(name), _rows(CSVStream::ReadTable(name)) {}

    const TableRow& Row(std::size_t place) const {
        // Places count from 0 and the message from 1: a missing place 0 is reported as data row 1.
        if (place >= _rows.size()) FailTable(_name, Format("data row {} is missing", place + 1));
        return _rows.begin()[static_cast<std::ptrdiff_t>(place)].second;
    }

    std::size_t RowCount() const { return _rows.size(); }

    void RefuseRowsAfter(std::size_t count) const {
        // Row(count) is the first row too many, so the error points at it.
        if (_rows.size() > count) Row(count).Fail("Lv", Format("only {} rows are allowed", count));
    }

private:
    std::string_view _name;
    Table _rows;
};

std::string FirstLevelWithoutAColumn(const TableRow& row) {
    // With columns 1, 2 and 4 the answer is 3.
    int level = 1;
    while (row.Has(std::to_string(level))) ++level;
    return std::to_string(level);
}

// Every column but the label is one step, in the order of the header.
std::vector<std::string> StepColumns(const TableRow& row) {
    std::vector<std::string> columns = row.Columns();
    std::erase(columns, "Lv");
    // The element at kStepCount is the first one in excess, and it exists because the size is
    // larger.
    if (columns.size() > kStepCount) row.Fail(columns[kStepCount], "there are more steps than levels");
    if (columns.size() < kStepCount) row.Fail(FirstLevelWithoutAColumn(row), "a level step is missing");
    return columns;
}

std::vector<int> ReadSteps(const TableRow& row) {
    std::vector<int> costs;
    for (const std::string& column : StepColumns(row)) costs.push_back(row.Int(column));
    return costs;
}

// A negative need would take levels away from an item that is fed.
void ReadGradeSteps(std::vector<WPLArgs>& levels, const TableRow& coins, const TableRow& needs,
                    const TableRow& rewards) {
    // The coin row names the steps for all three tables. The reward row does not go through
    // StepColumns, since it also has a column for the top level.
    for (const std::string& column : StepColumns(coins)) {
        levels.push_back({coins.Int(column), needs.Int(column), rewards.Int(column)});
        if (levels.back().needExp < 0) needs.Fail(column, "a level cannot need less than no experience");
    }
}

}  // namespace

CharLevelUpData CharLevelUpData::Read() {
    const CostTable coins("CharcoinDatas");
    const CostTable cards("CharexpData");
    CharLevelUpData data;
    data.levelUpCoinList = ReadSteps(coins.Row(0));
    data.weaponUpCoinList = ReadSteps(coins.Row(1));
    data.levelUpCardList = ReadSteps(cards.Row(0));
    return data;
}

ItemLevelUpData ItemLevelUpData::Read() {
    const CostTable coins("ItemcoinDatas");
    const CostTable needs("ItemexpDatas");
    const CostTable rewards("ItemexprewardDatas");
    // Rows are matched to kGearGradeCodes by index, so surplus rows must be refused before the
    // loops. The needs table is read just at the coin table's places.
    coins.RefuseRowsAfter(std::size(kGearGradeCodes));
    rewards.RefuseRowsAfter(std::size(kGearGradeCodes));
    ItemLevelUpData data;
    auto& grades = data.weaponLevelupDataDictionary;
    for (const auto& [code, grade] : kGearGradeCodes) grades[grade] = {WPLArgs{}};  // There is no level 0.
    // Row n is the grade n, so a table may stop before the highest grades.
    for (std::size_t place = 0; place < coins.RowCount(); ++place) {
        ReadGradeSteps(grades[kGearGradeCodes[place].value], coins.Row(place), needs.Row(place),
                       rewards.Row(place));
    }
    for (std::size_t place = 0; place < rewards.RowCount(); ++place) {
        // After the steps this entry lands at index 30. A grade without a coin row holds just
        // level 0 by then, so there it lands at index 1.
        const int topReward = rewards.Row(place).Int(std::to_string(kMaxLevel));
        grades[kGearGradeCodes[place].value].push_back({kNoNextLevel, kNoNextLevel, topReward});
    }
    return data;
}

bool ItemLevelUpData::HasEveryLevel(ItemClass grade) const {
    const auto levels = weaponLevelupDataDictionary.find(grade);
    // 31 entries, for levels 0 to 30; a grade without a coin row has 1 or 2.
    return levels != weaponLevelupDataDictionary.end() && levels->second.size() == kMaxLevel + 1;
}

}  // namespace thicket
