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

// Its model, made for the default range, spreads over the area's and keeps its height.
class AlsEffectObject final : public LongTermEffectObject {
public:
    void Enable() override;

private:
    void RemoveInrangeList(Character& fighter) override { TakeEffectBack(fighter); }
};

}  // namespace thicket
