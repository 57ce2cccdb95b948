/*
 * Builds the numbers of both weapons and keeps them ready to read. A constructor copies the row's
 * values, some of them grown to the weapon's level, and SetEquipOptions brings in the gear's
 * bonuses; both end by rebuilding args from the fields with Snapshot. Since args is a computed
 * copy, a field changed in any other way does not show in it until the next Snapshot.
 */
#include "data/ingame_weapon_data.h"

#include "data/character_data.h"
#include "data/levels.h"

namespace thicket {
namespace {

// RADIAL shots are set apart by an angle and MULTY shots by a distance, so one field can serve
// both; other types get 0.
float IntervalOf(const IngameWP1Data& data) {
    if (data.wp1Type == ShootType::RADIAL) return data.wp1MultyAngle;
    return data.wp1Type == ShootType::MULTY ? data.wp1MultyDist : 0;
}

// Percentages apply to the levelled values: damage 40 with 25 points becomes 50, and a reload of 2
// with 25 points off becomes 1.5. dotDamage and critical are passed on as they are.
WP1Args Snapshot(const IngameWP1Data& data) {
    return {
        .level = data.level,
        .code = data.wp1Code,
        .damage = RaisedBy(data.wp1Damage, data.wp1DamageUp),
        .dotDamage = data.wp1Dotdamage,
        .cooltime = LoweredBy(data.wp1Reload, data.wp1ReloadDown),
        .range = RaisedBy(data.wp1Range, data.wp1RangeUp),
        .flySpeed = RaisedBy(data.wp1FlySpeed, data.wp1FlySpeedUp),
        .critical = data.critical,
        .type = data.wp1Type,
        .shootCount = data.wp1ShootCount,
        .interval = IntervalOf(data),
        .WFStart = data.wp1WFStart,
        .WFEnd = data.wp1WFEnd,
        .hitType = data.wp1HitType,
        .splashRange = data.wp1SplashRange,
    };
}

// Gear acts on reload, range and effect range alone; damage, effect time, effect power and
// lifetime depend on the weapon's level.
WP2Args Snapshot(const IngameWP2Data& data) {
    return {
        .level = data.level,
        .code = data.wp2Code,
        .effectCode = data.wp2EffectCode,
        .damage = data.wp2Damage,
        .cooltime = LoweredBy(data.wp2Reload, data.wp2ReloadDown),
        .range = RaisedBy(data.wp2Range, data.wp2RangeUp),
        .effectTime = data.wp2EffectTime,
        .effectPower = data.wp2EffectPower,
        .effectRange = RaisedBy(data.wp2EffectRange, data.wp2EffectRangeUp),
        .lifeTime = data.wp2LifeTime,
    };
}

}  // namespace

IngameWP1Data::IngameWP1Data(const CharacterData& charData, int weaponLevel)
    : level(weaponLevel),
      wp1Code(charData.wp1Code),
      wp1Damage(Levelled(charData.wp1Damage, charData.wp1DamageUpgrade, weaponLevel)),
      wp1Reload(charData.wp1Reload),
      wp1Range(charData.wp1Range),
      wp1FlySpeed(charData.wp1FlySpeed),
      wp1Type(charData.wp1Type),
      wp1ShootCount(charData.wp1ShotCount),
      wp1MultyAngle(charData.wp1MultyAngle),
      wp1MultyDist(charData.wp1MultyDist),
      wp1WFStart(charData.wp1WFStart),
      wp1WFEnd(charData.wp1WFEnd),
      wp1HitType(charData.wp1HitType),
      wp1SplashRange(charData.wp1SplashRange) {
    // Taken in the body, when the fields above have their values; the gear fields are still at
    // their default of 0.
    args = Snapshot(*this);
}

// Adds to the fields, so a second call would stack its bonuses on the first; dotDamage alone is
// replaced. wp1ShootCount starts at the row's count, so 1 shot with 2 extra gives 3.
void IngameWP1Data::SetEquipOptions(float rangeUp, float reloadDown, float speedUp, float damageUp,
                                    float criticalUp, int extraShots, float dotDamage) {
    wp1RangeUp += rangeUp;
    wp1ReloadDown += reloadDown;
    wp1FlySpeedUp += speedUp;
    wp1DamageUp += damageUp;
    critical += criticalUp;
    wp1ShootCount += extraShots;
    wp1Dotdamage = dotDamage;
    args = Snapshot(*this);
}

IngameWP2Data::IngameWP2Data(const CharacterData& charData, int weaponLevel)
    : level(weaponLevel),
      wp2Code(charData.wp2Code),
      wp2EffectCode(charData.wp2EffectCode),
      wp2Damage(Levelled(charData.wp2Damage, charData.wp2DamageUpgrade, weaponLevel)),
      wp2Reload(charData.wp2Reload),
      wp2Range(charData.wp2Range),
      wp2EffectTime(Levelled(charData.wp2EffectTime, charData.wp2EffectTimeUpgrade, weaponLevel)),
      wp2EffectPower(Levelled(charData.wp2EffectPower, charData.wp2EffectPowerUpgrade, weaponLevel)),
      wp2EffectRange(charData.wp2EffectRange),
      wp2LifeTime(Levelled(charData.wp2LifeTime, charData.wp2LifeTimeUpgrade, weaponLevel)) {
    args = Snapshot(*this);
}

// Replaces the bonuses, so calling it again does not stack them, unlike the main weapon's version.
void IngameWP2Data::SetEquipOptions(float reloadDown, float rangeUp, float effectRangeUp) {
    wp2ReloadDown = reloadDown;
    wp2RangeUp = rangeUp;
    wp2EffectRangeUp = effectRangeUp;
    args = Snapshot(*this);
}

}  // namespace thicket
