// A projectile that flies straight ahead until it hits a fighter, meets a wall or reaches its range.
#pragma once

#include "characters/weapons/default_bullet.h"

namespace thicket {

class IShootable {
public:
    virtual ~IShootable() = default;

    virtual void Shoot() = 0;
    virtual void Move() = 0;
};

class DirectBullet : public DefaultBullet, public IShootable {
public:
    void Shoot() override { Enable(); }
    void Move() override;

protected:
    void OnFrame() override;
    void PlayEffect(Vector3 pos) override;
    void PlayHitSound(Vector3 pos) override;
    bool IsHitObstacle(const Collider& other) const override;
};

// These two differ only in what their templates show.
class Bullet final : public DirectBullet {};
class Sting final : public DirectBullet {};

}  // namespace thicket
