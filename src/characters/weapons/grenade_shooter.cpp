/*
 * Takes a grenade from the pool, places it, fills it and throws it, in that order.
 */
#include "characters/weapons/grenade_shooter.h"

#include "characters/weapons/grenade.h"
#include "core/object_pool_controller.h"

namespace thicket {
namespace {

// Grenade::Move reads seconds as the share of the curve, so 1 makes landing and burst coincide;
// 0.5 would burst it halfway.
constexpr float kFlightTime = 1;

}  // namespace

void GrenadeShooter::Throw(const GrenadeShootArgs& shootArgs, const WP2Args& args) {
    auto& grenade = ObjectPoolController::Instance()->GetUnusedBullet(args.code).Object().Get<Grenade>();
    grenade.SetPosition(shootArgs.startPoint);
    grenade.SetBullet(shootArgs.shooterIdx, shootArgs.triPoint, args);
    grenade.SetWaitTime(kFlightTime);
    grenade.Throw();
}

}  // namespace thicket
