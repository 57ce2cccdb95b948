/*
 * Builds a piece of gear from one of three sources and gives items their instance codes. A saved
 * item starts as a copy of its catalogue entry, so the tables must be loaded first; a fighter's
 * weapon takes its levels from the player's profile instead. New codes are checked against that
 * profile as well.
 */
#include "data/equip_data.h"

#include "core/streams/table.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/table_codes.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr int kOptionsPerItem = 3;

constexpr TableCode<EquipType> kSlotCodes[] = {
    {"HELM", EquipType::HELMET},
    {"AMOR", EquipType::ARMOR},
    {"SHOE", EquipType::SHOES},
    {"ACCE", EquipType::ACCESSARY},
};

// An unknown grade is logged and the item is kept without one.
ItemClass ReadGrade(const std::string& code) {
    if (const auto grade = ValueOfCode(kGearGradeCodes, code)) return *grade;
    Log::Error("TypeMiss ERROR : {}", code);
    return ItemClass::None;
}

// An unknown slot is logged and the item then counts as a main weapon, which is also the default
// of the type field.
EquipType ReadSlot(const std::string& code) {
    if (const auto slot = ValueOfCode(kSlotCodes, code)) return *slot;
    Log::Info("Invalid Type : {}", code);
    return EquipType::WEAPON1;
}

}  // namespace

EquipData::EquipData(const TableRow& row)
    : number(row.Text("Number")),
      itemClass(ReadGrade(row.Text("Class"))),
      type(ReadSlot(row.Text("Type"))),
      spriteKey(row.Text("SpriteKey")),
      hp(row.Int("HP")),
      hpLvUp(row.Float("HPLvUp")),
      hpRegen(row.Float("HPRegen")),
      moveSpeed(row.Float("MoveSpeed")),
      skillReload(row.Float("SKReload")),
      skillRLvUp(row.Float("SKRLvUp")),
      wp1Damage(row.Float("WP1Damage")),
      wp1DamageUpgrade(row.Float("WP1DamageUpgrade")),
      localizeCode(row.Text("LocalizeCode")),
      statusLocalCodeList(row.List("StatusLocalcode")) {
    // Reads Option01 with OpNum01, and so on up to 03. The two lists run in step: index 0 of each
    // belongs to the same option.
    for (int option = 1; option <= kOptionsPerItem; ++option) {
        optionCodeList.push_back(row.Text(Format("Option{:02}", option)));
        optionLevelList.push_back(row.Int(Format("OpNum{:02}", option)));
    }
}

EquipData::EquipData(const EquipSaveData& saved)
    : EquipData(DataController::Instance().GetEquipData(saved.number).value()) {
    instanceCode = saved.instanceCode;
    level = saved.level;
    exp = saved.exp;
}

// Number, sprite key and instance code stay empty. Both weapons' damage is copied whichever one is
// asked for.
EquipData::EquipData(EquipType weaponType, const CharacterData& fighter)
    : type(weaponType),
      wp1Damage(fighter.wp1Damage),
      wp1DamageUpgrade(fighter.wp1DamageUpgrade),
      wp2Damage(fighter.wp2Damage),
      wp2DamageUpgrade(fighter.wp2DamageUpgrade) {
    const CharacterLevelArgs& levels = PlayerManager::Instance().OwnCharacterDictionary().At(fighter.number);
    // Any type but WEAPON1 is treated as the second weapon.
    const bool isMain = weaponType == EquipType::WEAPON1;
    localizeCode = isMain ? fighter.mainNameLocalCode : fighter.subNameLocalCode;
    level = isMain ? levels.wp1Level : levels.wp2Level;
    exp = isMain ? levels.wp1Exp : levels.wp2Exp;
}

void EquipData::SetNewInstanceCode() {
    instanceCode = CreateNewInstanceCode();
}

std::string EquipData::CreateNewInstanceCode() const {
    const DateTime now = Calendar::Now();
    // Each part gets its own decimal digits: year 31 at 02:05:09 gives 31020509. The largest
    // value, just above 99 million, fits in an int.
    const int yyhhmmss =
        now.Year() % 100 * 1'000'000 + now.Hour12() * 10'000 + now.Minute() * 100 + now.Second();
    const int mmddffff = now.Month() * 1'000'000 + now.Day() * 10'000 + now.TenThousandths();

    // The clock alone can repeat, so the last part counts on until the code is free.
    for (int last = mmddffff;; ++last) {
        // Both numbers are written in hexadecimal, so the date cannot be read off the code
        // directly.
        std::string code = Format("{}_{}_{:x}_{:x}", NameOf(type), spriteKey, yyhhmmss, last);
        if (!PlayerManager::Instance().IsInstanceCodeTaken(code)) return code;
    }
}

}  // namespace thicket
