// Doori fires bursts and throws without a cooldown. His drum beats six times.
#pragma once

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/roster_fighter.h"

namespace thicket {

class Doori final : public RosterFighter {
public:
    Doori() : RosterFighter(Traits{}) {}

    void Throw() override;
    void Skill() override;  // Ends the cooldowns of both sticks.

private:
    void Fire() override { FireBurst(); }
};

class DooriEffectObject final : public LongTermEffectObject {
public:
    void Disable() override;

private:
    void OnFrame() override;
    void Bomb() override;
    void PlayEffect() override;

    static constexpr float _wt = 0.5f;  // Between two pulses.
    float _dt = 0;                      // Until the next pulse.
    int _count = 0;
};

}  // namespace thicket
