// The three patterns in which a main weapon sets off pooled projectiles: one, a row and a fan.
#pragma once

#include <vector>

#include "data/ingame_character_data.h"
#include "platform/math.h"

namespace thicket {

class DefaultBullet;

struct BulletShootArgs {
    int shooterIdx = 0;
    Vector3 startPoint;
    Vector3 direction;
    int count = 1;
    float angle = 0;     // The whole width of a fan.
    float distance = 0;  // Between the shots of a row.
};

// The projectiles are already flying when they are returned.
class BaseShooter {
public:
    virtual ~BaseShooter() = default;

    virtual DefaultBullet* Shoot(const BulletShootArgs&, const WP1Args&) const { return nullptr; }
    virtual std::vector<DefaultBullet*> Shoots(const BulletShootArgs&, const WP1Args&) const { return {}; }

protected:
    static DefaultBullet& CreateBullet(const BulletShootArgs& shootArgs, const WP1Args& args,
                                       Vector3 direction);
};

class SingleShooter final : public BaseShooter {
public:
    DefaultBullet* Shoot(const BulletShootArgs& shootArgs, const WP1Args& args) const override;
};

class MultyShooter final : public BaseShooter {
public:
    DefaultBullet* Shoot(const BulletShootArgs&, const WP1Args&) const override;
    std::vector<DefaultBullet*> Shoots(const BulletShootArgs& shootArgs, const WP1Args& args) const override;
};

class RadialShooter final : public BaseShooter {
public:
    DefaultBullet* Shoot(const BulletShootArgs&, const WP1Args&) const override;
    std::vector<DefaultBullet*> Shoots(const BulletShootArgs& shootArgs, const WP1Args& args) const override;
};

}  // namespace thicket
