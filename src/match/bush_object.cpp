/*
 * Trigger reports gather in one list until the next physics step, which compares them with the
 * reports of the step before. A fighter in the old list but not in the new one has left.
 */
#include "match/bush_object.h"

#include "characters/character.h"
#include "core/function.h"
#include "match/sub_bush.h"
#include "platform/lists.h"
#include "platform/physics/collider.h"

namespace thicket {

void BushObject::OnPhysicsStep() {
    for (Character* fighter : beforeBushList) {
        if (Contains(currentBushList, fighter)) continue;
        fighter->isBush = false;
        if (fighter->isPlayer) subBushObject->OnOffBush(false);
    }
    // The swap must follow the comparison; it keeps the new reports for the next step.
    beforeBushList.swap(currentBushList);
    currentBushList.clear();
}

void BushObject::OnTriggerStay(Collider& other) {
    if (!Function::CheckLayerName(other.Object(), Layer::ObstacleCollision)) return;
    auto* fighter = other.Object().FindInParents<Character>();
    // Several colliders of one fighter count once.
    if (fighter == nullptr || Contains(currentBushList, fighter)) return;
    currentBushList.push_back(fighter);
    fighter->isBush = true;
    if (fighter->isPlayer) {
        subBushObject->target = fighter;
        subBushObject->OnOffBush(true);
    }
}

}  // namespace thicket
