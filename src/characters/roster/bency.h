// Bency fades from the enemies' sight, and the shot with which she comes back is sure to be critical.
// Her potion charms those who stand in it.
#pragma once

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/roster_fighter.h"

namespace thicket {

class Bency final : public RosterFighter {
public:
    Bency()
        : RosterFighter({.pattern = Pattern::Row,
                         .hasHeavyShot = true,
                         .shootSound = Global::SOUND_SFX_SHOOT_AXEDAGGER}) {}

    void Throw() override;
    void Skill() override;

private:
    void Fire() override;
    Sequence TimeStealth();
    Sequence Fade();
    void OffSkill();
    void SetStealth(bool isOn);
    void SetAlpha(float alpha);

    SequenceHandle _stealthTimer;
    SequenceHandle _fade;
};

class BencyEffectObject final : public LongTermEffectObject {
public:
    // Set by the template.
    Particle* _heartParticle = nullptr;  // Made for the default range, it spreads over the area's.

private:
    void SetEffectRangeCircle() override;
    void PlayAuraWave() override;
    void RemoveInrangeList(Character& fighter) override;
};

}  // namespace thicket
