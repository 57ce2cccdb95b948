// Horbee turns up behind the nearest fighter. His pod bursts into a ring of poisoned stings.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/roster_fighter.h"

namespace thicket {

class Horbee final : public RosterFighter {
public:
    Horbee() : RosterFighter({.pattern = Pattern::Fan}) {}

    void Skill() override;

private:
    Character* Search() const;
};

class HorbeeEffectObject final : public InstantEffectObject {
public:
    static constexpr const char* kRingBulletName = "SBHB";

private:
    void Bomb() override;

    RadialShooter _shooter;
};

}  // namespace thicket
