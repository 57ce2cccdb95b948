/*
 * Loads the game's tables at startup, checks that they agree with each other, and answers lookups
 * in them. The checks run after all tables are read, because they compare one table with another:
 * rewards with fighters and items, items with level costs. Later calls read from the loaded
 * tables, and a chest is rolled from them without changing them.
 */
#include "data/data_controller.h"

#include "core/function.h"
#include "core/streams/csv_stream.h"
#include "data/levels.h"
#include "data/player_data.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr std::string_view kCharacterTable = "CharacterDatas";
constexpr std::string_view kItemTable = "ItemDatas";

// Record needs a constructor that takes a TableRow. The records keep the order of the table's
// rows.
template <class Record>
OrderedMap<Record> ReadRecords(std::string_view tableName) {
    OrderedMap<Record> records;
    for (const auto& [key, row] : CSVStream::ReadTable(tableName)) records.Add(key, Record(row));
    return records;
}

// Levels start at 1 and the cost lists at 0, so the step from level 1 to 2 is at index 0. Level 0
// would wrap round to a huge index, not to -1.
std::size_t StepFrom(int level) {
    return static_cast<std::size_t>(level) - 1;
}

}  // namespace

void DataController::Log(std::string_view log) {
    const DateTime now = Calendar::Now();
    Log::Info("[{:02}:{:02}:{:02}.{:04}]{}", now.Hour12(), now.Minute(), now.Second(), now.TenThousandths(),
              log);
}

// The order matters. Options and the shop record are read from _dataPath, and the shop needs the
// tables, both to check its saved fighters and to draw new cards.
void DataController::OnCreate() {
    _dataPath = Device::DataFolder();
    LoadOptionData();
    LoadTables();
    LoadDailyShopData();
}

void DataController::LoadTables() {
    _chestData = ChestData::Read();
    _characterDataDictionary = ReadRecords<CharacterData>(kCharacterTable);
    _equipDataDictionary = ReadRecords<EquipData>(kItemTable);
    _equipOptionDataDictionary = ReadRecords<EquipOptionData>("ItemOptionDatas");
    _charLevelupData = CharLevelUpData::Read();
    _itemLevelupData = ItemLevelUpData::Read();
    CheckReferences();
    // Set last, so that a read or check that throws leaves it false.
    _areTablesLoaded = true;
}

void DataController::CheckReferences() const {
    if (!HasCharacter(kStartingCharacterId)) {
        FailTable(kCharacterTable, Format("row \"{}\" is missing", kStartingCharacterId));
    }
    CheckChestRewards();
    CheckItemGrades();
}

// A fighter that the game could hand out but not look up would make the profile unreadable, and an item that
// it could not look up would break off a chest's reward after the chest is paid for.
void DataController::CheckChestRewards() const {
    // GetRandomCardIdx falls back to an empty code when nothing can be drawn, and the daily shop
    // would then offer a fighter that does not exist.
    if (_chestData.allCardWeightTable.TotalWeight() <= 0) {
        FailTable(ChestData::kRewardTable, "no card can be drawn");
    }
    for (const auto& [key, reward] : _chestData.chestRewardDictionary) {
        // Rows that are not available never enter a pool, so their codes need not exist.
        if (!reward.available) continue;
        if (reward.rewardType == RewardType::CHARCARD && !HasCharacter(reward.rewardCode)) {
            FailCell(ChestData::kRewardTable, key, "Reward",
                     Format("{} has no such fighter", kCharacterTable));
        }
        if (reward.rewardType == RewardType::ITEM && !HasEquipData(reward.rewardCode)) {
            FailCell(ChestData::kRewardTable, key, "Reward", Format("{} has no such item", kItemTable));
        }
    }
}

// The upgrade popup looks up the levels of every item that it is shown.
void DataController::CheckItemGrades() const {
    for (const auto& [number, item] : _equipDataDictionary) {
        // An item without a grade is let through, since there is no grade to look up.
        if (item.itemClass == ItemClass::None || _itemLevelupData.HasEveryLevel(item.itemClass)) continue;
        FailCell(kItemTable, number, "Class", "the item level tables have no row for this grade");
    }
}

const CharacterData& DataController::GetCharacterForId(std::string_view id) const {
    return _characterDataDictionary.At(id);
}

// The pointers lead into the dictionary itself, so they hold as long as the tables are not loaded
// again.
std::vector<const CharacterData*> DataController::CharacterDataList() const {
    std::vector<const CharacterData*> list;
    for (const auto& [id, fighter] : _characterDataDictionary) list.push_back(&fighter);
    return list;
}

// The caller gets a copy and can change its level or code without touching the catalogue.
std::optional<EquipData> DataController::GetEquipData(std::string_view number) const {
    if (const EquipData* item = _equipDataDictionary.Find(number)) return item->Copy();
    return std::nullopt;
}

// The level here is the number in the sprite key, not the item's upgrade level: 3 is written as 03
// after the type's name in lower case. The first match in table order wins, and the copy keeps the
// catalogue's level of 1.
std::optional<EquipData> DataController::GetEquipData(EquipType type, int level) const {
    const std::string spriteKey = Format("{}{:02}", Function::ToLower(NameOf(type)), level);
    Log::Info("{}", spriteKey);
    for (const auto& [number, item] : _equipDataDictionary) {
        if (item.spriteKey != spriteKey) continue;
        EquipData copy = item.Copy();
        copy.SetNewInstanceCode();
        return copy;
    }
    Log::Error("Invalid Data -> Type : {}, Grade : {}", NameOf(type), level);
    return std::nullopt;
}

const EquipOptionData* DataController::GetEquipOptionData(std::string_view number) const {
    return _equipOptionDataDictionary.Find(number);
}

std::optional<CharLevelUpCost> DataController::GetCharLevelupRequire(int curLevel) const {
    if (curLevel >= kMaxLevel) return std::nullopt;
    // The cost is that of leaving curLevel: level 3 reads index 2, the step to level 4.
    return CharLevelUpCost{.cards = _charLevelupData.levelUpCardList.at(StepFrom(curLevel)),
                           .gold = _charLevelupData.levelUpCoinList.at(StepFrom(curLevel))};
}

int DataController::GetWeaponLevelupRequire(int curLevel) const {
    return curLevel >= kMaxLevel ? -1 : _charLevelupData.weaponUpCoinList.at(StepFrom(curLevel));
}

// curLv is the index itself; nothing is taken off it as in the fighter lookups.
WPLArgs DataController::GetItemLevelupArgs(ItemClass itemClass, int curLv) const {
    return _itemLevelupData.weaponLevelupDataDictionary.at(itemClass).at(static_cast<std::size_t>(curLv));
}

ChestPopupRewardArgs DataController::OpenChest(ChestType type) const {
    const ChestRewardReturnData roll = _chestData.GetChestReward(type);
    // The values are matched by position, so swapping the two int fields in ChestPopupRewardArgs
    // would still compile but mix up cards and coins.
    ChestPopupRewardArgs rewards{roll.cardNum, roll.cardCount, roll.itemNumList, roll.coin};
    Log::Info("{}", rewards.ToString());
    return rewards;
}

// Draws from the same weighted pool as the chests, so a fighter common there is common in the shop
// too.
std::string DataController::GetRandomCardIdx() const {
    return _chestData.allCardWeightTable.RandomPeek().value_or("");
}

}  // namespace thicket
