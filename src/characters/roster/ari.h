// Ari's shield soaks up damage until its points or its time run out.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/shield_fighter.h"

namespace thicket {

class Ari final : public ShieldFighter {
public:
    Ari() : ShieldFighter({.hasHeavyShot = true, .flashesOnEveryHit = true}) {}

    void Initialize() override;
    void Skill() override;
    void LoseHp(float value) override;

private:
    void SkillOff() override;

    int _skillShildAmount = 0;
};

class AriEffectObject final : public InstantEffectObject {};

}  // namespace thicket
