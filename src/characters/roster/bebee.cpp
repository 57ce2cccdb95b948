/*
 * The skill takes a barrier from the pool and sets it one facing vector behind her; if the pool
 * has none to give, no cooldown starts. The area strikes all its occupants together on a shared
 * countdown.
 */
#include "characters/roster/bebee.h"

#include "characters/areas/skill_object.h"
#include "characters/game_time.h"
#include "core/object_pool_controller.h"

namespace thicket {
namespace {

constexpr float kStingInterval = 1;

}  // namespace

void Bebee::Skill() {
    if (!CanAct()) return;
    SkillObject* barrier = ObjectPoolController::Instance()->GetUnusedSkillObject(kBarrierName);
    if (barrier == nullptr) return;
    barrier->SetPosition(rotateAxis->Position() - Facing());
    barrier->Object().SetRotation(rotateAxis->Rotation());
    barrier->Object().SetLocalScale(Vector3(gameData.SkillPower()));
    barrier->SetAutoRemove(Global::BEBEE_SKILL_LIFETIME);
    StartSkillCooldown();
}

void BebeeEffectObject::Enable() {
    _hitDt = 0;
    LongTermEffectObject::Enable();
}

void BebeeEffectObject::PlayAuraWave() {
    if (_currentInrangeList.empty()) {
        // An empty area is always ready, so the next fighter to enter is stung without a wait.
        _hitDt = 0;
        return;
    }
    if (_hitDt > 0) _hitDt -= GameDelta();
    if (_hitDt > 0) return;
    for (Character* fighter : _currentInrangeList) fighter->Hit(attackerIdx, _args.effectPower);
    // Adding keeps the overshoot: from -0.02 the countdown goes on at 0.98, so the rhythm does not
    // drift.
    _hitDt += kStingInterval;
}

}  // namespace thicket
