// Nothing gets through Bandi's shield while it lasts.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/shield_fighter.h"

namespace thicket {

class Bandi final : public ShieldFighter {
public:
    void Skill() override {
        if (CanAct()) RaiseShield(gameData.SkillPower());
    }

    void LoseHp(float value) override {
        if (!IsShieldUp()) ShieldFighter::LoseHp(value);
    }
};

class BandiEffectObject final : public InstantEffectObject {};

}  // namespace thicket
