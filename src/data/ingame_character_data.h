// A fighter's stats for one match, worked out once when it is spawned.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/character_data.h"
#include "data/equip_data.h"
#include "data/ingame_weapon_data.h"

namespace thicket {

// The effective skill.
struct SKArgs {
    int level = 0;
    std::string skillCode;
    // Grown with the fighter's level; gear does not touch it.
    float skillPower = 0;
    // The reload after the reduction: a reload of 20 lowered by 25 points is 15.
    float skillCooltime = 0;
};

// The WP1, WP2 and Skill accessors read values worked out earlier, so changing level, skillReload
// or skillReloadDown afterwards does not move SkillCooltime().
class IngameCharacterData : public DataForm {
public:
    IngameCharacterData() = default;

    // An enemy: only the table row and the given levels count.
    IngameCharacterData(const CharacterData& charData, int characterLevel, int wp1Level, int wp2Level);

    // The player's fighter: at the levels of the profile, wearing these items.
    IngameCharacterData(const CharacterData& charData, const std::vector<EquipData>& equipDataList);

    // Weapons and skill are held by value, so changing the copy leaves this fighter as it is.
    IngameCharacterData Copy() const { return *this; }

    // Refers into this object, so it must not outlive it.
    const WP1Args& Wp1Arg() const { return _wp1Data.args; }
    float WP1Damage() const { return Wp1Arg().damage; }
    float WP1DamageUp() const { return _wp1Data.wp1DamageUp; }  // In percent, from gear.
    float WP1Cooltime() const { return Wp1Arg().cooltime; }
    float WP1Range() const { return Wp1Arg().range; }
    float WP1Speed() const { return Wp1Arg().flySpeed; }
    float WP1Critical() const { return Wp1Arg().critical; }
    HitType WP1HitType() const { return Wp1Arg().hitType; }
    ShootType WP1ShootType() const { return Wp1Arg().type; }
    int WP1ShootCount() const { return Wp1Arg().shootCount; }
    float WP1SplashRange() const { return Wp1Arg().splashRange; }
    float WP1MultyInterval() const { return Wp1Arg().interval; }
    std::array<float, 2> WP1WifiSize() const { return {Wp1Arg().WFStart, Wp1Arg().WFEnd}; }

    const WP2Args& Wp2Arg() const { return _wp2Data.args; }
    float WP2Damage() const { return Wp2Arg().damage; }
    float WP2Cooltime() const { return Wp2Arg().cooltime; }
    float WP2Range() const { return Wp2Arg().range; }
    float WP2EffectPower() const { return Wp2Arg().effectPower; }
    float WP2EffectRange() const { return Wp2Arg().effectRange; }
    float WP2Effecttime() const { return Wp2Arg().effectTime; }
    float WP2Lifetime() const { return Wp2Arg().lifeTime; }

    const SKArgs& SkArg() const { return _skArgs; }
    float SkillPower() const { return _skArgs.skillPower; }
    float SkillCooltime() const { return _skArgs.skillCooltime; }

    std::string number;
    std::string name;
    // Whole points: the items' share is summed as a float and rounded down before it is added.
    int hp = 0;
    int hpRegen = 0;
    float moveSpeed = 0;
    int level = 0;
    std::string skillCode;
    // The row's own value, before any reduction; SkillCooltime() has the reduced one.
    float skillReload = 0;
    // Percentage points from the fighter's level and, for the player's fighter, the worn items.
    float skillReloadDown = 0;

private:
    void SetLevelledStats(const CharacterData& charData, int characterLevel);
    // Reads level, skillCode, skillReload and skillReloadDown, so these must be final when it is
    // called.
    void SnapshotSkill(const CharacterData& charData);

    // The constructor with items leaves both weapons at their defaults until the gear is summed,
    // then assigns the real ones.
    IngameWP1Data _wp1Data;
    IngameWP2Data _wp2Data;
    SKArgs _skArgs;
};

}  // namespace thicket
