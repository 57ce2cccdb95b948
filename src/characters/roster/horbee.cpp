/*
 * The skill jumps to one facing vector behind the nearest hittable fighter in range, and without a
 * target it costs no cooldown. The area fires a radial volley with the attacker's own weapon
 * values, but with poison in place of direct damage.
 */
#include "characters/roster/horbee.h"

#include <algorithm>

#include "characters/fighter_search.h"
#include "match/character_spawn_controller.h"

namespace thicket {
namespace {

constexpr float kRingPoison = 20;

}  // namespace

void Horbee::Skill() {
    const Character* target = CanAct() ? Search() : nullptr;
    if (target == nullptr) return;
    SetPosition(target->rotateAxis->Position() - target->Facing());
    // The spot behind the target may lie in a wall, so this must follow the move.
    LeaveWalls();
    StartSkillCooldown();
}

Character* Horbee::Search() const {
    const std::vector<Character*> near =
        HittableFightersWithin(Global::HORBEE_SKILL_RANGE, Position(), playerIdx);
    // std::ranges::min needs at least one element.
    if (near.empty()) return nullptr;
    return std::ranges::min(
        near, {}, [this](const Character* other) { return Distance(other->Position(), Position()); });
}

void HorbeeEffectObject::Bomb() {
    PlayEffect();
    WP1Args sting = CharacterSpawnController::Instance()->Fighters().at(attackerIdx)->gameData.Wp1Arg();
    sting.code = kRingBulletName;
    sting.damage = 0;
    sting.dotDamage = kRingPoison;
    _shooter.Shoots(
        {attackerIdx, Position(), Object().Forward(), Global::HORBEE_SW_COUNT, Global::HORBEE_SW_INTERVAL},
        sting);
}

}  // namespace thicket
