/*
 * A projectile is set up by SetBullet, launched by Enable and handed back to the pool by Disable.
 * In between, OnTriggerEnter sorts what it touches: a fighter it may hurt is struck, an obstacle
 * ends the flight. Subclasses supply the movement, the obstacle test, the effect and the sound.
 */
#include "characters/weapons/default_bullet.h"

#include "characters/character.h"
#include "core/function.h"
#include "core/global.h"
#include "core/object_pool_controller.h"
#include "platform/physics/collider.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr float kCriticalFactor = 2;

}  // namespace

void DefaultBullet::SetBullet(int shooterIdx, Vector3 /*targetPos*/, const WP1Args& args) {
    attackerIdx = shooterIdx;
    damage = args.damage;
    dotDamage = args.dotDamage;
    // The object is reused, so the last flight's mark must go. Whoever wants a sure critical has
    // to set it after this call.
    mustCritical = false;
    _speed = args.flySpeed;
    _range = args.range;
    _critical = args.critical;
    _isPenetrate = args.hitType == HitType::PENETRATE;
    _wifiScales = {args.WFStart, args.WFEnd};
}

void DefaultBullet::Enable() {
    // The range is measured from here, so the projectile must be in place before it is enabled.
    _startPos = Position();
    if (_collider != nullptr) _collider->SetEnabled(true);
    isUsed = true;
    SetActive(true);
}

void DefaultBullet::Disable() {
    if (_collider != nullptr) _collider->SetEnabled(false);
    ObjectPoolController::Instance()->ReturnToPool(*this);
}

void DefaultBullet::CheckMoveEnd() {
    if (Distance(_startPos, Position()) > _range) Disable();
}

void DefaultBullet::OnTriggerEnter(Collider& other) {
    if (!isUsed) return;
    if (Character* target = IsHitCharacter(other)) {
        // A fighter that may not be hurt is no target and falls through to the obstacle test.
        Strike(*target, Position());
    } else if (IsHitObstacle(other)) {
        ShowImpact(Position());
        Disable();
    }
}

Character* DefaultBullet::IsHitCharacter(const Collider& other) const {
    Character* fighter = Character::OfHitTrigger(other);
    return fighter != nullptr && fighter->IsHittable(attackerIdx) ? fighter : nullptr;
}

// For fighters found by a search instead of a contact: the layer of the trigger object is checked
// in place of the collider.
Character* DefaultBullet::IsHitCharacter(Character& fighter) const {
    const bool isTarget = Function::CheckLayerName(*fighter.hitTriggerObject, Layer::HitTrigger);
    return isTarget && fighter.IsHittable(attackerIdx) ? &fighter : nullptr;
}

bool DefaultBullet::IsCritical() const {
    // A chance of 0 never succeeds, because the draw is not below 0 and the comparison is strict.
    return _critical > static_cast<float>(Random::Range(0, 100));
}

void DefaultBullet::Strike(Character& target, Vector3 pos) {
    Wound(target, mustCritical || IsCritical());
    ShowImpact(pos);
    // A penetrating projectile flies on and can strike others until its range ends.
    if (!_isPenetrate) Disable();
}

void DefaultBullet::Wound(Character& target, bool isCritical) {
    // A critical turns 30 into 60. The damage over time added below is not doubled.
    target.Hit(attackerIdx, isCritical ? damage * kCriticalFactor : damage);
    if (dotDamage != 0) AddDotDmg(target);
}

void DefaultBullet::AddDotDmg(Character& target) const {
    target.buffChecker.AddBuff({InstanceId(), Global::DOT_DAMAGE_TIME, dotDamage, BuffType::DOTDMG}, true);
}

void DefaultBullet::ShowImpact(Vector3 pos) {
    PlayEffect(pos);
    PlayHitSound(pos);
}

}  // namespace thicket
