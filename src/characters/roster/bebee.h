// Bebee puts up a barrier behind her. Her hive stings those who stay near it once a second.
#pragma once

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/roster_fighter.h"

namespace thicket {

class Bebee final : public RosterFighter {
public:
    static constexpr const char* kBarrierName = "SKBE";

    Bebee() : RosterFighter({.pattern = Pattern::Row, .hasHeavyShot = true}) {}

    void Skill() override;
};

class BebeeEffectObject final : public LongTermEffectObject {
public:
    void Enable() override;

private:
    void PlayAuraWave() override;

    float _hitDt = 0;  // Until the next sting.
};

}  // namespace thicket
