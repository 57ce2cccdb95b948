/*
 * Copies the spawn controller's list of fighters and strikes out those too far away, then, for the
 * second search, those the attacker cannot hit.
 */
#include "characters/fighter_search.h"

#include "characters/character.h"
#include "match/character_spawn_controller.h"

namespace thicket {

std::vector<Character*> FightersWithin(float radius, Vector3 center) {
    std::vector<Character*> fighters = CharacterSpawnController::Instance()->Fighters();
    // A fighter at exactly the radius stays in. Distance is measured to its position, not to the
    // edge of its collider.
    std::erase_if(fighters,
                  [&](const Character* fighter) { return Distance(fighter->Position(), center) > radius; });
    return fighters;
}

std::vector<Character*> HittableFightersWithin(float radius, Vector3 center, int attackerIdx) {
    std::vector<Character*> fighters = FightersWithin(radius, center);
    std::erase_if(fighters, [&](const Character* fighter) { return !fighter->IsHittable(attackerIdx); });
    return fighters;
}

}  // namespace thicket
