/*
 * Turns an origin, direction and distance into the two ends of a ray and drops rays that cannot
 * hit before the world is asked. Raycast picks the nearest from the unordered hits of RaycastAll.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/per_run.h"
#include "platform/physics/physics_world.h"

namespace thicket {

std::optional<RayHit> Physics::Raycast(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, distance, layers);
    if (hits.empty()) return {};
    return std::ranges::min(hits, {}, &RayHit::distance);
}

std::vector<RayHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    const Vector3 end = origin + Normalized(direction) * distance;
    // The ends also coincide when the distance is too small to change the coordinates of a far
    // origin.
    if (distance <= 0 || end == origin || layers.IsEmpty()) return {};
    return PerRun<PhysicsWorld>().CastRay(origin, end, layers);
}

}  // namespace thicket
