// What levelling up costs: for fighters, for their own weapons and for gear.
#pragma once

#include <map>
#include <vector>

#include "core/enums.h"
#include "core/streams/data_form.h"

namespace thicket {

struct CharLevelUpCost {
    int cards = 0;
    int gold = 0;
};

// Entry i of each list is the step from level i + 1 to i + 2.
struct CharLevelUpData : DataForm {
    static CharLevelUpData Read();

    std::vector<int> levelUpCoinList;
    std::vector<int> levelUpCardList;
    std::vector<int> weaponUpCoinList;
};

// An item at one level. At the top level both needs are -1.
struct WPLArgs {
    int needCoin = 0;
    int needExp = 0;
    int returnExp = 0;  // What it gives when it is fed to another item.
};

// Data row n of the item tables is the grade n. The tables may stop before the highest grades, whose lists
// then hold no more than the empty level 0 and, where the reward table has their row, the top level.
struct ItemLevelUpData : DataForm {
    static ItemLevelUpData Read();

    bool HasEveryLevel(ItemClass grade) const;

    std::map<ItemClass, std::vector<WPLArgs>> weaponLevelupDataDictionary;  // Indexed by item level.
};

}  // namespace thicket
