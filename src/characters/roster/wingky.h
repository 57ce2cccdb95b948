// Wingky's skill shortens her next three reloads, and her bow glows red meanwhile.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/charged_fighter.h"

namespace thicket {

class Wingky final : public ChargedFighter {
public:
    Wingky() : ChargedFighter({.hasHeavyShot = true}) {}

    void Skill() override;

private:
    void Fire() override;
    Sequence PulseWeapon();
    void ReddenWeapon(int level);

    SequenceHandle _weaponColorRoutine;
};

class WingkyEffectObject final : public InstantEffectObject {
private:
    void PlayEffect() override { PlayEffectAndEnd(kZero, {EffectScale(), 1, EffectScale()}); }
};

}  // namespace thicket
