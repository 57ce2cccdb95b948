/*
 * Flags each living fighter other than the player that stands within inBushDistance of the marker
 * while its target is in a bush; the late step then moves the marker onto the target and lets go
 * of a dead one.
 */
#include "match/sub_bush.h"

#include "characters/character.h"
#include "match/character_spawn_controller.h"

namespace thicket {

void SubBush::OnOffBush(bool isOn) {
    SetActive(isOn);
    if (!isOn) target = nullptr;
}

void SubBush::OnFrame() {
    if (target == nullptr || !target->isBush) return;
    for (Character* fighter : CharacterSpawnController::Instance()->Fighters()) {
        if (!fighter->IsAlive() || fighter->playerIdx == kPlayerIdx) continue;
        fighter->isTriggingToSubBush = GroundDistance(fighter->Position(), Position()) < inBushDistance;
    }
}

void SubBush::OnLateFrame() {
    if (target == nullptr) return;
    SetPosition(target->Position());
    OnOffBush(target->IsAlive());
}

}  // namespace thicket
