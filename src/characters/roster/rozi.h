// Rozi's skill makes her next two shells big and fast. Her throw frightens.
#pragma once

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/charged_fighter.h"

namespace thicket {

class Rozi final : public ChargedFighter {
public:
    Rozi() : ChargedFighter(Traits{}) {}

    void Skill() override;

private:
    void Fire() override;
};

class RoziEffectObject final : public InstantEffectObject {
private:
    void Bomb() override;
};

}  // namespace thicket
