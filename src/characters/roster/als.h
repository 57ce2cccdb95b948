// Als fires bursts, and his skill makes the next three big and fast.
// His sap holds only those who stand in it.
#pragma once

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/charged_fighter.h"

namespace thicket {

class Als final : public ChargedFighter {
public:
    Als() : ChargedFighter({.hasHeavyShot = true}) {}

    void Skill() override;

private:
    void Fire() override;
};

class AlsEffectObject final : public LongTermEffectObject {
private:
    void RemoveInrangeList(Character& fighter) override { TakeEffectBack(fighter); }
    Vector3 ModelScale() const override { return {EffectScale(), 1, EffectScale()}; }
};

}  // namespace thicket
