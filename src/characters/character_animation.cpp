// Which of its animation states a fighter shows. An attack state's name joins the gait (Idle or Run), the
// weapon (Main or Sub) and the phase (Aim or Shoot).
#include <algorithm>
#include <initializer_list>
#include <string>

#include "characters/character.h"
#include "platform/animation/animator.h"

namespace thicket {
namespace {

bool PlaysAny(const Animator& animator, std::initializer_list<std::string_view> states) {
    return std::ranges::any_of(states, [&](std::string_view state) { return animator.IsPlaying(state); });
}

bool PlaysAim(const Animator& animator) {
    return PlaysAny(animator, {"IdleMainAim", "IdleSubAim", "RunMainAim", "RunSubAim"});
}

std::string Gait(bool isRun) {
    return isRun ? "Run" : "Idle";
}

void PlayAttack(Animator& animator, bool isRun, const std::string& weapon, AttackInputType input) {
    const bool isReady = PlaysAny(animator, {"Idle", "Run", "Idle" + weapon + "Aim", "Run" + weapon + "Aim"});
    if (isReady) animator.Play(Gait(isRun) + weapon + (input == AttackInputType::AIM ? "Aim" : "Shoot"));
}

}  // namespace

void Character::PlayAnimation(bool isRun, AttackType attackType, AttackInputType attackInput) {
    if (!CanAct() || animator->IsPlaying("Die")) return;
    isRun = isRun && !IsLock();
    const bool isAttacking = attackInput == AttackInputType::AIM || attackInput == AttackInputType::SHOOT;
    if (attackType == AttackType::Null) {
        if (animator->IsPlaying(Gait(!isRun)) || PlaysAim(*animator)) animator->Play(Gait(isRun));
    } else if (attackType != AttackType::Skill) {
        if (isAttacking) {
            PlayAttack(*animator, isRun, attackType == AttackType::Normal ? "Main" : "Sub", attackInput);
        } else if (!IsShootAnim()) {
            animator->Play(Gait(isRun));
        }
    }
    KeepShooting(isRun);
}

// A shot that has begun plays to its end, in whichever gait the fighter has now.
void Character::KeepShooting(bool isRun) {
    for (const char* shot : {"MainShoot", "SubShoot"}) {
        if (animator->IsPlaying(Gait(!isRun) + shot)) {
            animator->Play(Gait(isRun) + shot, animator->NormalizedTime());
        }
    }
}

void Character::ForcedPlayAnimation(std::string_view name) {
    animator->Play(name);
}

bool Character::IsShootAnim() const {
    return PlaysAny(*animator, {"IdleMainShoot", "IdleSubShoot", "RunMainShoot", "RunSubShoot"});
}

bool Character::IsAttackAnim() const {
    return IsShootAnim() || PlaysAim(*animator);
}

}  // namespace thicket
