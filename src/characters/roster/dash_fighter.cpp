/*
 * The dash is a routine that takes one step a frame in the direction last walked. Movement and
 * skill are locked from its start, and every way out of the loop leads to StopSkill, which unlocks
 * them and lets the subclass clean up through OnDashEnd.
 */
#include "characters/roster/dash_fighter.h"

#include "characters/game_time.h"

namespace thicket {
namespace {

constexpr float kDashMargin = 0.1f;

}  // namespace

void DashFighter::FallDown() {
    RosterFighter::FallDown();
    _skillParticle.ReturnToPool();
}

// A fall does not end it: the fighter slides on.
Sequence DashFighter::Dash(float duration) {
    SetDashing(true);
    LookToDirection(_skillDirectionVector);
    _skillParticle.Start(_skillParticleTemplate, *_skillParticlePoint);

    // A power of 6 over 0.5 seconds gives a speed of 12, so a frame of 0.02 seconds moves the
    // fighter 0.24.
    const float speed = gameData.SkillPower() / duration;
    for (float elapsed = 0; elapsed <= duration && !DisMovable();) {
        elapsed += GameDelta();
        if (!TryStep(_skillDirectionVector, speed * GameDelta(), kDashMargin)) break;
        _skillParticle.Follow();
        OnDashStep();
        co_await NextFrame();
    }

    StopSkill();
}

void DashFighter::StopSkill() {
    _skillParticle.ReturnToPool();
    SetDashing(false);
    OnDashEnd();
}

void DashFighter::SetDashing(bool isDashing) {
    _isMoveLockToSkill = isDashing;
    _isSkillLock = isDashing;
}

}  // namespace thicket
