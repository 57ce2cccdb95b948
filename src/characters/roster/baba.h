// Baba's charge hurts, stuns and shoves aside everyone he runs into, once each.
#pragma once

#include <vector>

#include "characters/areas/instant_effect_object.h"
#include "characters/roster/dash_fighter.h"

namespace thicket {

class Baba final : public DashFighter {
public:
    Baba() : DashFighter({.hasHeavyShot = true, .shootSound = Global::SOUND_SFX_SHOOT_AXEDAGGER}) {}

    void Skill() override;

private:
    struct Touch {
        Character* fighter;
        Vector3 point;
    };

    void OnContact(Collider& other, Vector3 point) override;
    void OnContactEnd(Collider& other) override;
    void OnDashStep() override { PushKnockBack(); }
    void OnDashEnd() override;
    void PushKnockBack();
    void Forget(const Character* fighter);

    std::vector<Touch> _startCollisionDictionary;  // Those he touches and has yet to strike.
    std::vector<Character*> _endCollisionList;     // Those this charge has struck.
};

class BabaEffectObject final : public InstantEffectObject {};

}  // namespace thicket
