// The kinds of chest, the pool of rewards, and the roll that opens a chest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/streams/data_form.h"
#include "core/weight_table.h"

namespace thicket {

struct ChestRewardDataArgs {
    std::string number;
    ItemClass itemClass = ItemClass::None;
    RewardType rewardType = RewardType::NONE;
    int appearance = 0;      // Its weight in a draw.
    std::string rewardCode;  // A character id or an item number.
    bool available = false;
};

struct ChestPurchaseDataArgs {
    std::string number;
    ChestType chestType = ChestType::None;
    int keyCount = 0;
    int gemCount = 0;  // -1 when it is not sold for gems.
    int cardMin = 0;
    int cardMax = 0;
    int itemCount1 = 0;  // From all items.
    int itemCount2 = 0;  // From the rare and epic ones.
    int coinMin = 0;
    int coinMax = 0;
};

struct ChestRewardReturnData {
    int coin = 0;
    int cardCount = 0;
    std::string cardNum;
    std::vector<std::string> itemNumList;
};

struct ChestData : DataForm {
    static constexpr std::string_view kRewardTable = "BoxrewardDatas";

    static ChestData Read();

    const ChestPurchaseDataArgs& Chest(ChestType type) const;  // Throws for a kind that has no row.
    ChestRewardReturnData GetChestReward(ChestType type) const;

    OrderedMap<ChestRewardDataArgs> chestRewardDictionary;
    std::map<ChestType, ChestPurchaseDataArgs> chestPurchaseDictionary;
    WeightTable<std::string> allCardWeightTable;
    WeightTable<std::string> allItemWeightTable;
    WeightTable<std::string> specialItemWeightTable;
};

}  // namespace thicket
