// One row of the character table: a fighter's stats at level 1, its weapons, its skill and its text codes.
#pragma once

#include <string>

#include "core/enums.h"
#include "core/streams/data_form.h"

namespace thicket {

class TableRow;

struct CharacterData : DataForm {
    CharacterData() = default;
    explicit CharacterData(const TableRow& row);

    CharacterData Copy() const { return *this; }

    std::string number;
    std::string name;  // Also the key of its template and its sprites.
    int hp = 0;
    int hpLvUp = 0;
    int hpRegen = 0;
    float moveSpeed = 0;

    std::string skillCode;
    float skillPower = 0;
    float skillPLvUp = 0;
    float skillReload = 0;
    float skillRLvUp = 0;  // Percentage points off the cooldown, per level.

    std::string wp1Code;
    float wp1Damage = 0;
    float wp1DamageUpgrade = 0;
    float wp1Reload = 0;
    float wp1Range = 0;
    float wp1FlySpeed = 0;
    ShootType wp1Type = ShootType::RADIAL;
    int wp1ShotCount = 0;
    float wp1MultyAngle = 0;
    float wp1MultyDist = 0;
    float wp1WFStart = 0;
    float wp1WFEnd = 0;
    HitType wp1HitType = HitType::SPLASH;
    float wp1SplashRange = 0;

    std::string wp2Code;
    std::string wp2EffectCode;
    float wp2Damage = 0;
    float wp2DamageUpgrade = 0;
    float wp2Reload = 0;
    float wp2Range = 0;
    float wp2EffectTime = 0;
    float wp2EffectTimeUpgrade = 0;
    float wp2EffectPower = 0;
    float wp2EffectPowerUpgrade = 0;
    float wp2EffectRange = 0;
    float wp2LifeTime = 0;
    float wp2LifeTimeUpgrade = 0;

    std::string charNameLocalCode;
    std::string skillNameLocalCode;
    std::string skillExpLocalCode;
    std::string mainNameLocalCode;
    std::string mainExpLocalCode;
    std::string subNameLocalCode;
    std::string subExpLocalCode;
    std::string subupLocalcode1;
    std::string subupLocalcode2;
    std::string subupLocalcode3;
};

}  // namespace thicket
