// A fighter whose skill puts up a shield for a time. What the shield is good for is each fighter's own.
#pragma once

#include "characters/roster/roster_fighter.h"

namespace thicket {

class ShieldFighter : public RosterFighter {
public:
    // Set by the template.
    SceneObject* _skillShildObject = nullptr;  // Without one, only the panel shows the shield.

protected:
    ShieldFighter() : RosterFighter({.flashesOnEveryHit = true}) {}
    using RosterFighter::RosterFighter;

    void RaiseShield(float time);
    virtual void SkillOff();
    bool IsShieldUp() const { return _isSkill; }
    void ShowShield(bool isUp);

private:
    void OnFrame() override;

    float _skillTime = 0;
    bool _isSkill = false;
};

}  // namespace thicket
