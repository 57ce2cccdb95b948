/*
 * Gives a lasting effect to fighters that physics reports inside, and takes it back when the area
 * ends. Contacts fill the current list, and the next physics step compares that list with the one
 * before to see who has left. The affected list is separate: a fighter who walks out stays on it
 * unless a subclass calls TakeEffectBack.
 */
#include "characters/areas/long_term_effect_object.h"

#include <utility>

#include "characters/character.h"
#include "characters/game_time.h"
#include "platform/lists.h"
#include "platform/physics/collider.h"

namespace thicket {

void LongTermEffectObject::Enable() {
    _lifeTimeDT = 0;
    _rangeCollider->SetRadius(Radius());
    SetEffectRangeCircle();
    // Comes last because the base ends the area at once when the life time is 0.
    GrenadeEffectObject::Enable();
}

void LongTermEffectObject::Disable() {
    for (Character* fighter : _beforeInrangeList) fighter->isCharmed = false;
    // Between a physics step and its contacts a fighter may stand in just one of the two lists, so
    // both are gone through.
    for (Character* fighter : _currentInrangeList) fighter->isCharmed = false;
    for (Character* fighter : _affectedList) fighter->buffChecker.RemoveBuff(InstanceId());
    _beforeInrangeList.clear();
    _currentInrangeList.clear();
    _affectedList.clear();
    GrenadeEffectObject::Disable();
}

void LongTermEffectObject::OnFrame() {
    if (!isUsed) return;
    _lifeTimeDT += GameDelta();
    if (_lifeTimeDT >= _args.lifeTime) Disable();
    PlayAuraWave();
}

void LongTermEffectObject::OnTriggerStay(Collider& other) {
    Character* fighter = Character::OfHitTrigger(other);
    if (fighter == nullptr || fighter->playerIdx == attackerIdx) return;
    if (!Contains(_currentInrangeList, fighter)) _currentInrangeList.push_back(fighter);
}

// This comes before the step's contacts, so it works on those of the step before.
void LongTermEffectObject::OnPhysicsStep() {
    for (Character* fighter : _beforeInrangeList) {
        if (!Contains(_currentInrangeList, fighter)) RemoveInrangeList(*fighter);
    }
    for (Character* fighter : _currentInrangeList) GiveEffect(*fighter);
    // Leaves the current list empty for the contacts that follow. A fighter they do not add again
    // counts as gone at the next step.
    _beforeInrangeList = std::exchange(_currentInrangeList, {});
}

void LongTermEffectObject::GiveEffect(Character& fighter) {
    // This runs at each step for those inside; without the check the same buff would pile up in
    // the fighter's list.
    if (Contains(_affectedList, &fighter)) return;
    _affectedList.push_back(&fighter);
    fighter.buffChecker.AddBuff({InstanceId(), 0, _args.effectPower, _debuffType1}, false);
}

void LongTermEffectObject::TakeEffectBack(Character& fighter) {
    std::erase(_affectedList, &fighter);
    fighter.buffChecker.RemoveBuff(InstanceId());
}

}  // namespace thicket
