/*
 * Ties the trail to the flight: it starts once the projectile is enabled, follows after each step
 * and is released after the projectile.
 */
#include "characters/weapons/trailing_bullet.h"

namespace thicket {

void TrailingBullet::Enable() {
    DirectBullet::Enable();
    _trail.Start(_trailParticle, *_particlePoint);
}

void TrailingBullet::Disable() {
    DirectBullet::Disable();
    _trail.ReturnToPool();
}

void TrailingBullet::Move() {
    DirectBullet::Move();
    _trail.Follow();
}

}  // namespace thicket
