// Doogie fires a fan and gets away with a dash.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/dash_fighter.h"

namespace thicket {

class Doogie final : public DashFighter {
public:
    Doogie() : DashFighter({.pattern = Pattern::Fan, .aimLine = AimLine::Fan, .hasHeavyShot = true}) {}

    void Skill() override {
        if (!CanDash()) return;
        SetSkillLock();
        StartDash(Global::DOOGIE_SKILL_TIME);
    }
};

class DoogieEffectObject final : public InstantEffectObject {};

}  // namespace thicket
