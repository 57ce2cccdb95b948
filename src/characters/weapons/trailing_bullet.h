// A straight projectile that draws a particle trail behind it.
#pragma once

#include "characters/following_particle.h"
#include "characters/weapons/direct_bullet.h"

namespace thicket {

class TrailingBullet : public DirectBullet {
public:
    void Enable() override;
    void Disable() override;
    void Move() override;

    // Set by the template.
    Template<Particle> _trailParticle;
    SceneObject* _particlePoint = nullptr;

private:
    FollowingParticle _trail;
};

class Bolt final : public TrailingBullet {};

}  // namespace thicket
