// A fighter's two weapons in a match: the levelled values, what gear adds, and the effective numbers.
#pragma once

#include <string>

#include "core/enums.h"

namespace thicket {

struct CharacterData;

// Gear acts in percentage points, with no clamp.
constexpr float RaisedBy(float value, float points) {
    // Points are summed before they get here: 10 and 20 points raise 50 to 65, while two raises in
    // turn would give 66.
    return value * (100 + points) / 100;
}

// Takes the share off the full value: 4 lowered by 25 points is 3, and 100 points bring it to 0.
constexpr float LoweredBy(float value, float points) {
    return value * (100 - points) / 100;
}

// The effective main weapon.
struct WP1Args {
    int level = 0;
    std::string code;
    float damage = 0;
    // A flat amount from gear options, not scaled by the damage bonus.
    float dotDamage = 0;
    float cooltime = 0;
    float range = 0;
    float flySpeed = 0;
    // The sum of the gear's bonuses; it is 0 without gear, as the row supplies none.
    float critical = 0;
    ShootType type = ShootType::RADIAL;
    int shootCount = 0;
    float interval = 0;  // The angle of a fan, or the spacing of parallel shots.
    float WFStart = 0;
    float WFEnd = 0;
    HitType hitType = HitType::SPLASH;
    float splashRange = 0;
};

// The effective sub-weapon.
struct WP2Args {
    int level = 0;
    std::string code;
    std::string effectCode;
    float damage = 0;
    float cooltime = 0;
    float range = 0;
    float effectTime = 0;
    float effectPower = 0;
    float effectRange = 0;
    float lifeTime = 0;
};

// Base values and percentage bonuses stay in separate fields, and args holds what they make
// together. Code that writes a field directly leaves args at the old result.
struct IngameWP1Data {
    IngameWP1Data() = default;
    IngameWP1Data(const CharacterData& charData, int weaponLevel);

    IngameWP1Data Copy() const { return *this; }
    void SetEquipOptions(float rangeUp, float reloadDown, float speedUp, float damageUp, float criticalUp,
                         int extraShots, float dotDamage);

    int level = 0;
    std::string wp1Code;
    float wp1Damage = 0;
    float wp1DamageUp = 0;
    float wp1Reload = 0;
    float wp1ReloadDown = 0;
    float wp1Range = 0;
    float wp1RangeUp = 0;
    float wp1FlySpeed = 0;
    float wp1FlySpeedUp = 0;
    float critical = 0;
    float wp1Dotdamage = 0;
    ShootType wp1Type = ShootType::RADIAL;
    // Unlike damage or range, the gear's extra shots go straight into this field.
    int wp1ShootCount = 0;
    float wp1MultyAngle = 0;
    float wp1MultyDist = 0;
    float wp1WFStart = 0;
    float wp1WFEnd = 0;
    HitType wp1HitType = HitType::SPLASH;
    float wp1SplashRange = 0;
    WP1Args args;
};

// The same arrangement as the main weapon, though with no field for a damage or critical bonus.
struct IngameWP2Data {
    IngameWP2Data() = default;
    IngameWP2Data(const CharacterData& charData, int weaponLevel);

    IngameWP2Data Copy() const { return *this; }
    // Reload comes before range here, the other way round from IngameWP1Data; both are floats, so
    // the compiler does not notice a swap.
    void SetEquipOptions(float reloadDown, float rangeUp, float effectRangeUp);

    int level = 0;
    std::string wp2Code;
    std::string wp2EffectCode;
    float wp2Damage = 0;
    float wp2Reload = 0;
    float wp2ReloadDown = 0;
    float wp2Range = 0;
    float wp2RangeUp = 0;
    float wp2EffectTime = 0;
    float wp2EffectPower = 0;
    float wp2EffectRange = 0;
    float wp2EffectRangeUp = 0;
    float wp2LifeTime = 0;
    WP2Args args;
};

}  // namespace thicket
