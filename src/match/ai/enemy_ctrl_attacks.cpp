// When an enemy shoots, throws and takes aim.
#include "characters/character.h"
#include "match/ai/enemy_ctrl.h"

namespace thicket {
namespace {

constexpr float kAttackBeyondRange = 1;
constexpr float kAimBeyondRange = 2;

}  // namespace

void EnemyCtrl::Reload::Advance(float time) {
    // The timer stops growing once it has reached coolTime, so an unused weapon overshoots by less
    // than one step. At a cool time of 1, steps of 0.4 stop at 1.2.
    if (timer < coolTime) timer += time;
    isReady = timer >= coolTime;
}

void EnemyCtrl::Reload::Use() {
    isReady = false;
    timer = 0;
}

void EnemyCtrl::Attack() {
    // Both reloads advance before the early return, so the weapons also get ready with no target
    // or while attacks are barred.
    _w1.Advance(TickTime());
    _w2.Advance(TickTime());
    if (targetToAttack == nullptr || character->DisAttackable()) return;

    const float distance = DistanceTo(*targetToAttack);
    if (_w1.isReady && distance < character->gameData.WP1Range() + kAttackBeyondRange) {
        character->QuickShoot(targetToAttack->Position());
        _w1.Use();
    }
    if (_w2.isReady && distance < character->gameData.WP2Range() + kAttackBeyondRange) {
        character->QuickThrow(character->WithinThrowRange(targetToAttack->Position()));
        _w2.Use();
    }
    AimAt(*targetToAttack);
}

void EnemyCtrl::AimAt(const Character& target) const {
    const bool isShotNext = _w1.timer < _w2.timer;
    // A main timer of 0 means that the shot was fired on this very tick, so the aim waits for the
    // next one.
    const bool isDue = isShotNext ? _w1.timer > 0 : _w2.timer > _w1.coolTime;
    const float range = isShotNext ? character->gameData.WP1Range() : character->gameData.WP2Range();
    if (!isDue || DistanceTo(target) >= range + kAimBeyondRange) return;
    character->_attackRangeVector = target.Position() - Position();
    character->currentAttackType = AttackType::Normal;
    character->currentAttackInput = AttackInputType::AIM;
}

}  // namespace thicket
