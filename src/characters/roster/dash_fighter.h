// A fighter whose skill rushes it the way it last walked, as far as its skill power or up to a wall.
#pragma once

#include "characters/roster/roster_fighter.h"

namespace thicket {

class DashFighter : public RosterFighter {
public:
    void FallDown() override;

    // Set by the template.
    Template<Particle> _skillParticleTemplate;
    SceneObject* _skillParticlePoint = nullptr;

protected:
    using RosterFighter::RosterFighter;

    bool CanDash() const { return CanMove() && !_isSkillLock; }
    void StartDash(float duration) { StartSequence(Dash(duration)); }

    virtual void OnDashStep() {}
    virtual void OnDashEnd() { StartSkillCooldown(); }

private:
    Sequence Dash(float duration);
    void StopSkill();  // However the dash ends: its time is up, a wall stands in the way, or it is held.
    void SetDashing(bool isDashing);

    FollowingParticle _skillParticle;
};

}  // namespace thicket
