/*
 * Turns the reward table and the chest table into a set of chest kinds and weighted pools, then
 * rolls what a chest gives. Read does all the table work once: every reward row is kept for
 * lookup, but just the available ones enter the pools that can be drawn from. GetChestReward
 * starts from the row of the asked kind, which sets the ranges and counts, and takes the actual
 * card and items from the pools. Rolling changes nothing here, so the odds stay the same from one
 * chest to the next.
 */
#include "data/chest_data.h"

#include <limits>

#include "core/streams/csv_stream.h"
#include "data/table_codes.h"

namespace thicket {
namespace {

constexpr TableCode<RewardType> kRewardTypeCodes[] = {
    {"Charcard", RewardType::CHARCARD},
    {"Item", RewardType::ITEM},
};

constexpr TableCode<ChestType> kChestTypeCodes[] = {
    {"Normal", ChestType::Normal}, {"Rare", ChestType::Rare}, {"Epic", ChestType::Epic},
    {"Char", ChestType::Char},     {"Item", ChestType::Item},
};

// Legend is matched before the shared grade codes are searched. A code found in neither place
// becomes None without any message, and such an item can still be drawn from the general pool.
ItemClass ReadGrade(std::string_view code) {
    if (code == "Legend") return ItemClass::Legend;
    return ValueOfCode(kGearGradeCodes, code).value_or(ItemClass::None);
}

// A row counts as available unless its cell is exactly "0". An unknown Type becomes NONE, which
// AddToDraws puts in no pool.
ChestRewardDataArgs ReadReward(const TableRow& row) {
    return {
        .number = row.Key(),
        .itemClass = ReadGrade(row.Text("Class")),
        .rewardType = ValueOfCode(kRewardTypeCodes, row.Text("Type")).value_or(RewardType::NONE),
        .appearance = row.Int("Appearance"),
        .rewardCode = row.Text("Reward"),
        .available = row.Text("Available") != "0",
    };
}

// An unknown Class becomes ChestType::None, so two such rows clash in Read as if they were the
// same kind.
ChestPurchaseDataArgs ReadChest(const TableRow& row) {
    return {
        .number = row.Key(),
        .chestType = ValueOfCode(kChestTypeCodes, row.Text("Class")).value_or(ChestType::None),
        .keyCount = row.Int("KeyCount"),
        .gemCount = row.Int("GemCount"),
        .cardMin = row.Int("Cardmin"),
        .cardMax = row.Int("Cardmax"),
        .itemCount1 = row.Int("ItemCount1"),
        .itemCount2 = row.Int("ItemCount2"),
        .coinMin = row.Int("Coinmin"),
        .coinMax = row.Int("Coinmax"),
    };
}

// An item of grade Rare or Epic goes into both item pools, with the same weight; one of any other
// grade, Legend included, goes into the general pool alone.
void AddToDraws(const ChestRewardDataArgs& reward, ChestData& data) {
    if (reward.rewardType == RewardType::CHARCARD) {
        data.allCardWeightTable.Add(reward.rewardCode, reward.appearance);
    }
    if (reward.rewardType != RewardType::ITEM) return;
    data.allItemWeightTable.Add(reward.rewardCode, reward.appearance);
    if (reward.itemClass == ItemClass::Rare || reward.itemClass == ItemClass::Epic) {
        data.specialItemWeightTable.Add(reward.rewardCode, reward.appearance);
    }
}

// The upper bound is raised by one so that the highest value can come up too: 2 to 4 cards calls
// Range(2, 5). At the largest int the bound is passed as it is, because adding one would overflow.
int RollBetween(int least, int most) {
    return Random::Range(least, most < std::numeric_limits<int>::max() ? most + 1 : most);
}

// The pool is not used up, so the same item can come up more than once. A draw that yields nothing
// is skipped, which can leave fewer than count new entries.
void DrawItems(const WeightTable<std::string>& pool, int count, std::vector<std::string>& items) {
    for (int draw = 0; draw < count; ++draw) {
        if (auto item = pool.RandomPeek()) items.push_back(std::move(*item));
    }
}

}  // namespace

ChestData ChestData::Read() {
    ChestData data;
    for (const auto& [key, row] : CSVStream::ReadTable(kRewardTable)) {
        const ChestRewardDataArgs reward = ReadReward(row);
        data.chestRewardDictionary.Add(key, reward);
        if (reward.available) AddToDraws(reward, data);
    }
    for (const auto& [key, row] : CSVStream::ReadTable("BoxDatas")) {
        const ChestPurchaseDataArgs chest = ReadChest(row);
        // emplace keeps the first row of a kind and reports false for a second, which is then
        // failed instead of silently dropped.
        const bool isNew = data.chestPurchaseDictionary.emplace(chest.chestType, chest).second;
        if (!isNew) row.Fail("Class", "two rows are for this kind of chest");
    }
    return data;
}

const ChestPurchaseDataArgs& ChestData::Chest(ChestType type) const {
    const auto found = chestPurchaseDictionary.find(type);
    if (found == chestPurchaseDictionary.end()) {
        throw std::out_of_range("There is no chest of the kind " + std::string(NameOf(type)));
    }
    return found->second;
}

ChestRewardReturnData ChestData::GetChestReward(ChestType type) const {
    const ChestPurchaseDataArgs& chest = Chest(type);
    ChestRewardReturnData roll{
        .coin = RollBetween(chest.coinMin, chest.coinMax),
        .cardCount = RollBetween(chest.cardMin, chest.cardMax),
        .cardNum = allCardWeightTable.RandomPeek().value_or(""),
    };
    // Both draws append to one list, the general items first. With counts of 3 and 1, a full list
    // has four numbers and the last is from the rare and epic pool.
    DrawItems(allItemWeightTable, chest.itemCount1, roll.itemNumList);
    DrawItems(specialItemWeightTable, chest.itemCount2, roll.itemNumList);
    return roll;
}

}  // namespace thicket
