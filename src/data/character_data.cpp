/*
 * Fills one character's data from one row of a table. The constructor runs four readers, each for
 * its own group of columns, and they write straight into the fields. A missing cell or a bad
 * number throws a FatalError out of the constructor, so no half-filled character is left. The two
 * columns of weapon codes are more lenient: an unknown code is logged and replaced by a default.
 */
#include "data/character_data.h"

#include "core/streams/table.h"
#include "data/table_codes.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr TableCode<ShootType> kShootTypeCodes[] = {
    {"SG", ShootType::RADIAL},    {"MT", ShootType::MULTY},  {"NM", ShootType::NORMAL},
    {"WF", ShootType::WIFI},      {"RD", ShootType::ROUND},  {"LZ", ShootType::LASER},
    {"RF", ShootType::RAPIDFIRE}, {"DG", ShootType::DOUBLE},
};

constexpr TableCode<HitType> kHitTypeCodes[] = {
    {"SP", HitType::SPLASH},
    {"PN", HitType::PENETRATE},
    {"NM", HitType::NORMAL},
};

// An unknown code does not stop the load. It gives RADIAL, and the row is then read as one of that
// type, so its WP1Multishot must hold a whole number.
ShootType ReadShootType(const std::string& code) {
    if (const auto type = ValueOfCode(kShootTypeCodes, code)) return *type;
    Log::Info("INVALID 1TYPE VALUE : {}", code);
    return ShootType::RADIAL;
}

// Falls back to SPLASH in the same way; the splash range is read whatever the type.
HitType ReadHitType(const std::string& code) {
    if (const auto type = ValueOfCode(kHitTypeCodes, code)) return *type;
    Log::Info("INVALID 1HIT_TYPE VALUE : {}", code);
    return HitType::SPLASH;
}

// Reads only the column that the type uses. A row with LZ gets 1 shot, and neither of the two
// cells is looked at, so both may be blank.
int ReadShotCount(const TableRow& row, ShootType type) {
    switch (type) {
        case ShootType::RADIAL:
        case ShootType::MULTY: return row.Int("WP1Multishot");
        case ShootType::RAPIDFIRE:
        case ShootType::DOUBLE: return row.Int("WP1ContinueShot");
        default: return 1;
    }
}

void ReadBodyAndSkill(const TableRow& row, CharacterData& data) {
    // Kept as text, so a number such as 007 keeps its zeros.
    data.number = row.Text("Number");
    data.name = row.Text("Name");
    // Health must be whole numbers: a cell with 100.5 throws here, while the speed and skill
    // values below may have fractions.
    data.hp = row.Int("HP");
    data.hpLvUp = row.Int("HPLvUp");
    data.hpRegen = row.Int("HPRegen");
    data.moveSpeed = row.Float("MoveSpeed");
    data.skillCode = row.Text("Skill");
    data.skillPower = row.Float("SKPower");
    data.skillPLvUp = row.Float("SKPLvUp");
    data.skillReload = row.Float("SKReload");
    data.skillRLvUp = row.Float("SKRLvUp");
}

void ReadMainWeapon(const TableRow& row, CharacterData& data) {
    data.wp1Code = row.Text("WP1Code");
    data.wp1Damage = row.Float("WP1Damage");
    data.wp1DamageUpgrade = row.Float("WP1DamageUpgrade");
    data.wp1Reload = row.Float("WP1Reload");
    data.wp1Range = row.Float("WP1Range");
    data.wp1FlySpeed = row.Float("WP1FlySpeed");
    // Must be set before the next line, which picks the column for the shot count by it.
    data.wp1Type = ReadShootType(row.Text("WP1Type1"));
    data.wp1ShotCount = ReadShotCount(row, data.wp1Type);
    // From here on the cells are read for every type, so a blank angle or distance throws even on
    // a weapon that fires single shots.
    data.wp1MultyAngle = row.Float("WP1MultiAngle");
    data.wp1MultyDist = row.Float("WP1MultiDist");
    data.wp1WFStart = row.Float("WP1WFStart");
    data.wp1WFEnd = row.Float("WP1WFEnd");
    data.wp1HitType = ReadHitType(row.Text("WP1AttackObject"));
    data.wp1SplashRange = row.Float("WP1SplashRange");
}

// Both codes stay as text and are not checked against a list, so an unknown one passes through
// here unnoticed.
void ReadSubWeapon(const TableRow& row, CharacterData& data) {
    data.wp2Code = row.Text("WP2Code");
    data.wp2EffectCode = row.Text("WP2EffectCode");
    data.wp2Damage = row.Float("WP2Damage");
    data.wp2DamageUpgrade = row.Float("WP2DamageUpgrade");
    data.wp2Reload = row.Float("WP2Reload");
    data.wp2Range = row.Float("WP2Range");
    data.wp2EffectTime = row.Float("WP2EffectTime");
    data.wp2EffectTimeUpgrade = row.Float("WP2EffectTimeUpgrade");
    data.wp2EffectPower = row.Float("WP2EffectPower");
    data.wp2EffectPowerUpgrade = row.Float("WP2EffectPowerUpgrade");
    data.wp2EffectRange = row.Float("WP2EffectRange");
    data.wp2LifeTime = row.Float("WP2LifeTime");
    data.wp2LifeTimeUpgrade = row.Float("WP2LifeTimeUpgrade");
}

// Text accepts an empty cell, so a blank code loads as an empty string; only a missing column or a
// row that is too short throws.
void ReadTextCodes(const TableRow& row, CharacterData& data) {
    data.charNameLocalCode = row.Text("ChanameLocalcode");
    data.skillNameLocalCode = row.Text("SkillnameLocalcode");
    data.skillExpLocalCode = row.Text("SkillexpLocalcode");
    data.mainNameLocalCode = row.Text("MainnameLocalcode");
    data.mainExpLocalCode = row.Text("MainexpLocalcode");
    data.subNameLocalCode = row.Text("SubnameLocalcode");
    data.subExpLocalCode = row.Text("SubexpLocalcode");
    data.subupLocalcode1 = row.Text("SubupLocalcode1");
    data.subupLocalcode2 = row.Text("SubupLocalcode2");
    data.subupLocalcode3 = row.Text("SubupLocalcode3");
}

}  // namespace

CharacterData::CharacterData(const TableRow& row) {
    ReadBodyAndSkill(row, *this);
    ReadMainWeapon(row, *this);
    ReadSubWeapon(row, *this);
    ReadTextCodes(row, *this);
}

}  // namespace thicket
