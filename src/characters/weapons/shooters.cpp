/*
 * CreateBullet prepares a pooled projectile, and each pattern then adjusts its place or direction
 * before launching it with Shoot. The row and the fan differ only in that adjustment: a row shifts
 * the starting points, a fan turns the directions.
 */
#include "characters/weapons/shooters.h"

#include "characters/weapons/default_bullet.h"
#include "characters/weapons/spread.h"
#include "core/object_pool_controller.h"
#include "platform/services/log.h"

namespace thicket {

DefaultBullet& BaseShooter::CreateBullet(const BulletShootArgs& shootArgs, const WP1Args& args,
                                         Vector3 direction) {
    DefaultBullet& bullet = ObjectPoolController::Instance()->GetUnusedBullet(args.code);
    // A point one length of the direction ahead, not the end of the range.
    const Vector3 target = shootArgs.startPoint + direction;
    bullet.SetPosition(shootArgs.startPoint);
    bullet.SetBullet(shootArgs.shooterIdx, target, args);
    // Straight projectiles fly along their forward axis, so this is what aims them.
    bullet.Object().SetRotation(LookRotation(direction));
    return bullet;
}

DefaultBullet* SingleShooter::Shoot(const BulletShootArgs& shootArgs, const WP1Args& args) const {
    DefaultBullet& bullet = CreateBullet(shootArgs, args, shootArgs.direction);
    bullet.Shoot();
    return &bullet;
}

// A row has no single projectile to return: callers must use Shoots and be ready for null here.
DefaultBullet* MultyShooter::Shoot(const BulletShootArgs&, const WP1Args&) const {
    Log::Error("Error Using - Multy");
    return nullptr;
}

std::vector<DefaultBullet*> MultyShooter::Shoots(const BulletShootArgs& shootArgs,
                                                 const WP1Args& args) const {
    std::vector<DefaultBullet*> row;
    for (const float offset : RowOffsets(shootArgs.count, shootArgs.distance)) {
        DefaultBullet& bullet = CreateBullet(shootArgs, args, shootArgs.direction);
        // The shift has to come before Shoot, which records the start that the range is measured
        // from. The shots fly parallel, each with its full range.
        bullet.Object().Translate(bullet.Object().Right() * offset);
        bullet.Shoot();
        row.push_back(&bullet);
    }
    // The pointers are only lent: each projectile goes back to the pool when its flight ends and
    // may then be launched again.
    return row;
}

DefaultBullet* RadialShooter::Shoot(const BulletShootArgs&, const WP1Args&) const {
    Log::Error("Error Using - Radial");
    return nullptr;
}

std::vector<DefaultBullet*> RadialShooter::Shoots(const BulletShootArgs& shootArgs,
                                                  const WP1Args& args) const {
    std::vector<DefaultBullet*> fan;
    for (const float angle : FanAngles(shootArgs.count, shootArgs.angle)) {
        // Three shots over 60 degrees leave at 0, -30 and 30, all from the same point.
        DefaultBullet& bullet = CreateBullet(shootArgs, args, AngleAxis(angle, kUp) * shootArgs.direction);
        bullet.Shoot();
        fan.push_back(&bullet);
    }
    return fan;
}

}  // namespace thicket
