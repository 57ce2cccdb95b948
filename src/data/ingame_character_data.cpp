/*
 * Works out a fighter's match stats from its table row, its levels and, for the player's fighter,
 * the worn items. Both constructors start from the levelled base stats; the one with items then
 * adds the gear sums and hands the weapons' share to SetEquipOptions. The skill's effective
 * numbers are computed from level, skillReload and skillReloadDown, so they are taken after the
 * last change to those fields.
 */
#include "data/ingame_character_data.h"

#include <cmath>

#include "data/data_controller.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

int RoundedDown(float value) {
    // Floor goes down for negative values too: -0.5 becomes -1, where a plain cast would give 0.
    return static_cast<int>(std::floor(value));
}

// What the worn items add up to. The weapons' and the skill's sums are percentage points.
struct GearSums {
    struct Weapon {
        float range = 0;
        float reloadDown = 0;
    };

    // An item's hp grows with the item's level, while its options grow with levels of their own,
    // taken from the same position in optionLevelList. A code without a row adds nothing.
    void AddItem(const EquipData& item) {
        hp += Levelled(static_cast<float>(item.hp), item.hpLvUp, item.level);
        itemRegen += item.hpRegen;
        damage += Levelled(item.wp1Damage, item.wp1DamageUpgrade, item.level);
        for (std::size_t at = 0; at < item.optionCodeList.size(); ++at) {
            const EquipOptionData* option =
                DataController::Instance().GetEquipOptionData(item.optionCodeList[at]);
            Log::Info("{}", option != nullptr ? option->ToString() : "");
            if (option != nullptr) AddOption(*option, item.optionLevelList.at(at));
        }
    }

    void AddOption(const EquipOptionData& option, int optionLevel) {
        const float value = option.ValueAt(optionLevel);
        const bool isForMain = option.target == OptionTarget::W1;
        const bool isForWeapon = isForMain || option.target == OptionTarget::W2;
        // A target other than W1 selects sub here, so the isForWeapon test below is what keeps
        // options for neither weapon out of its sums.
        Weapon& weapon = isForMain ? main : sub;
        switch (option.option) {
            case OptionName::RANGE: weapon.range += isForWeapon ? value : 0; break;
            case OptionName::RELOAD: weapon.reloadDown += isForWeapon ? value : 0; break;
            case OptionName::SPEED: flySpeed += isForMain ? value : 0; break;
            case OptionName::CRITICAL: critical += value; break;
            case OptionName::DOTDMG: dotDamage += std::floor(value); break;
            // Takes the base value, so the option's level does not change the count. Rounding to
            // nearest turns 1.9999 into 2, where a cast would give 1.
            case OptionName::SHOTCOUNT: shots += static_cast<int>(std::nearbyint(option.value)); break;
            case OptionName::EFFECTRANGE: effectRange += value; break;
            // Each option is rounded down by itself, so two of 1.5 add 2 in all; itemRegen is
            // summed first, so two items of 1.5 add 3.
            case OptionName::HPREGEN: optionRegen += RoundedDown(value); break;
            case OptionName::GOLDBONUS: break;  // The result screen adds these up.
        }
    }

    float hp = 0;
    float itemRegen = 0;
    int optionRegen = 0;
    Weapon main;
    Weapon sub;
    float damage = 0;
    float flySpeed = 0;
    float critical = 0;
    float dotDamage = 0;
    int shots = 0;
    float effectRange = 0;
};

}  // namespace

IngameCharacterData::IngameCharacterData(const CharacterData& charData, int characterLevel, int wp1Level,
                                         int wp2Level)
    : _wp1Data(charData, wp1Level), _wp2Data(charData, wp2Level) {
    SetLevelledStats(charData, characterLevel);
    SnapshotSkill(charData);
}

IngameCharacterData::IngameCharacterData(const CharacterData& charData,
                                         const std::vector<EquipData>& equipDataList) {
    const PlayerManager& player = PlayerManager::Instance();
    SetLevelledStats(charData, player.GetCharacterLevel(charData.number));

    // Speed and the skill's reduction grow from the fighter's own value item by item; summing the items
    // apart first could round differently.
    GearSums gear;
    for (const EquipData& item : equipDataList) {
        moveSpeed += item.moveSpeed;
        skillReloadDown += Levelled(item.skillReload, item.skillRLvUp, item.level);
        gear.AddItem(item);
    }
    // One rounding for the whole outfit: items giving 10.6 and 5.6 add 16, not 15.
    hp += RoundedDown(gear.hp);
    hpRegen += RoundedDown(gear.itemRegen) + gear.optionRegen;
    SnapshotSkill(charData);

    const CharacterLevelArgs& levels = player.OwnCharacterDictionary().At(charData.number);
    // SetEquipOptions adds to what the weapon already holds, so it starts from a weapon just built
    // from the row.
    _wp1Data = IngameWP1Data(charData, levels.wp1Level);
    _wp1Data.SetEquipOptions(gear.main.range, gear.main.reloadDown, gear.flySpeed, gear.damage, gear.critical,
                             gear.shots, gear.dotDamage);
    _wp2Data = IngameWP2Data(charData, levels.wp2Level);
    _wp2Data.SetEquipOptions(gear.sub.reloadDown, gear.sub.range, gear.effectRange);
}

void IngameCharacterData::SetLevelledStats(const CharacterData& charData, int characterLevel) {
    number = charData.number;
    name = charData.name;
    level = characterLevel;
    hp = Levelled(charData.hp, charData.hpLvUp, level);
    hpRegen = charData.hpRegen;
    moveSpeed = charData.moveSpeed;
    skillCode = charData.skillCode;
    skillReload = charData.skillReload;
    // Level 1 gives no reduction; with 0.5 points a level, level 11 gives 5.
    skillReloadDown = Levelled(0.0f, charData.skillRLvUp, level);
}

void IngameCharacterData::SnapshotSkill(const CharacterData& charData) {
    _skArgs = {
        .level = level,
        .skillCode = skillCode,
        .skillPower = Levelled(charData.skillPower, charData.skillPLvUp, level),
        .skillCooltime = LoweredBy(skillReload, skillReloadDown),
    };
}

}  // namespace thicket
