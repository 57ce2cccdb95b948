// A piece of gear: a row of the catalogue, an owned item, or a fighter's own weapon on the equipment screens.
#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/streams/data_form.h"

namespace thicket {

class TableRow;
struct CharacterData;
struct EquipSaveData;

struct EquipData : DataForm {
    EquipData() = default;
    explicit EquipData(const TableRow& row);
    explicit EquipData(const EquipSaveData& saved);                 // Its item must be in the catalogue.
    EquipData(EquipType weaponType, const CharacterData& fighter);  // The fighter must be owned.

    EquipData Copy() const { return *this; }

    // Made from the time, and different from every code in the inventory.
    void SetNewInstanceCode();

    std::string number;
    std::string instanceCode;  // Empty in the catalogue.
    int level = 1;
    int exp = 0;
    ItemClass itemClass = ItemClass::None;
    EquipType type = EquipType::WEAPON1;
    std::string spriteKey;
    int hp = 0;
    float hpLvUp = 0;
    float hpRegen = 0;
    float moveSpeed = 0;
    float skillReload = 0;  // Percentage points, like an item's wp1Damage.
    float skillRLvUp = 0;
    float wp1Damage = 0;
    float wp1DamageUpgrade = 0;
    float wp2Damage = 0;
    float wp2DamageUpgrade = 0;
    std::vector<std::string> optionCodeList;  // Three for an item; "-1" names no option.
    std::vector<int> optionLevelList;
    std::string localizeCode;
    std::vector<std::string> statusLocalCodeList;

private:
    std::string CreateNewInstanceCode() const;
};

}  // namespace thicket
