// The stats that the equipment popups list for a piece of gear or for one of the chosen fighter's weapons.
#pragma once

#include <string>
#include <vector>

#include "data/equip_data.h"

namespace thicket {

struct ItemStat {
    enum class Notation { Plain, OneDecimal, Percent };

    bool HasName() const;
    std::string Name() const;  // In the player's language.
    std::string ValueText() const;

    std::string nameCode;
    float value = 0;  // At the item's level.
    float perLevel = 0;
    Notation notation = Notation::Plain;
};

bool IsWeapon(EquipType type);

// One for each line, from the top.
std::vector<ItemStat> StatsOf(const EquipData& item);

}  // namespace thicket
