/*
 * Strikes the fighters in range once, during Enable, then lingers until its particle ends and
 * sends it back to the pool. Bomb starts the effect first and then goes through what Search found.
 */
#include "characters/areas/instant_effect_object.h"

#include "characters/character.h"
#include "core/particle.h"

namespace thicket {
namespace {

constexpr float kKnockBackPower = 15;
constexpr float kEffectHeight = 0.01f;

}  // namespace

void InstantEffectObject::Enable() {
    isUsed = true;
    Bomb();
}

void InstantEffectObject::Bomb() {
    PlayEffect();
    for (Character* fighter : Search()) {
        fighter->Hit(attackerIdx, _args.damage);
        // Added as a timed effect, so it runs out after effectTime and this area never has to take
        // it back.
        fighter->buffChecker.AddBuff({InstanceId(), _args.effectTime, _args.effectPower, _debuffType1}, true);
        if (_effectCTType == EffectCTType::KNOCKBACK) {
            // The direction runs from the area's centre to the fighter, so the push is outward.
            fighter->KnockBack(fighter->Position() - Position(), kKnockBackPower);
        }
    }
}

void InstantEffectObject::PlayEffect() {
    PlayEffectAndEnd(kUp * kEffectHeight, Vector3(EffectScale()));
}

void InstantEffectObject::PlayEffectAndEnd(Vector3 offset, Vector3 scale) {
    SetEffectRangeCircle();
    // The particle outlives the match.
    PlaceEffectParticle(offset, scale).Play([area = Ref<InstantEffectObject>(this)] {
        if (area) area->Disable();
    });
}

}  // namespace thicket
