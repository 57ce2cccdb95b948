// Zed's wave passes through walls, and he may follow his dash with a second one.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/dash_fighter.h"

namespace thicket {

class Zed final : public DashFighter {
public:
    Zed() : DashFighter({.aimLine = AimLine::ThroughWalls, .hasHeavyShot = true}) {}

    void Skill() override;

private:
    void OnDashEnd() override;
    Sequence OfferSecondDash();
    void StopFirstSkill();
    void StopSecontSkill();

    SequenceHandle _secondCoolRoutine;
    bool _secondSkillReady = false;  // From the end of the first dash to the start of the cooldown.
};

class ZedEffectObject final : public InstantEffectObject {};

}  // namespace thicket
