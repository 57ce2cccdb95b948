/*
 * Contacts are queued with their point of touch, and each step of the dash empties the queue and
 * strikes those in it. A second list holds those already struck, so a renewed contact in the same
 * charge queues nothing. Both lists are cleared as the dash ends.
 */
#include "characters/roster/baba.h"

#include <utility>

#include "platform/lists.h"
#include "platform/physics/collider.h"

namespace thicket {
namespace {

constexpr float kShovePower = 3;

}  // namespace

void Baba::Skill() {
    if (!CanDash()) return;
    SetSkillLock();
    StartDash(Global::BABA_SKILL_TIME);
}

// Contacts are gathered outside a charge too, so a fighter already touching him as it begins is
// struck at its first step.
void Baba::OnContact(Collider& other, Vector3 point) {
    auto* fighter = other.Object().FindInParents<Character>();
    if (fighter == nullptr || Contains(_endCollisionList, fighter)) return;
    // Several contacts with one fighter leave a single entry, with the latest point.
    Forget(fighter);
    _startCollisionDictionary.push_back({fighter, point});
}

// In a charge the bodies may meet and be pushed apart again between two frames, and that still counts.
void Baba::OnContactEnd(Collider& other) {
    if (!_isSkillLock) Forget(other.Object().FindInParents<Character>());
}

void Baba::Forget(const Character* fighter) {
    std::erase_if(_startCollisionDictionary,
                  [fighter](const Touch& touch) { return touch.fighter == fighter; });
}

void Baba::PushKnockBack() {
    // The queue is swapped for an empty one first, so a change to the member during the loop
    // cannot upset the iteration.
    for (const auto& [fighter, point] : std::exchange(_startCollisionDictionary, {})) {
        _endCollisionList.push_back(fighter);
        fighter->KnockBack(point, Normalized(_skillDirectionVector), kShovePower);
        fighter->Hit(playerIdx, gameData.WP1Damage() * Global::BABA_SKILL_DAMAGE_MULT);
        fighter->buffChecker.AddBuff({InstanceId(), Global::BABA_SKILL_STUN_TIME, 0, BuffType::STUN}, true);
    }
}

void Baba::OnDashEnd() {
    _startCollisionDictionary.clear();
    _endCollisionList.clear();
    DashFighter::OnDashEnd();
}

}  // namespace thicket
