// Morpho's shield is only for show: it stops nothing.
#pragma once

#include "characters/roster/shield_fighter.h"

namespace thicket {

class Morpho final : public ShieldFighter {
public:
    void Skill() override {
        if (CanAct()) RaiseShield(gameData.SkillPower());
    }
};

}  // namespace thicket
