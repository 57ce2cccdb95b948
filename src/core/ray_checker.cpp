/*
 * Casts rays against chosen layers; both reach checks end in GetRaycastedInfo.
 */
#include "core/ray_checker.h"

#include "core/function.h"

namespace thicket::RayChecker {

std::optional<RayHit> GetRaycastedInfo(Vector3 origin, Vector3 direction, float distance,
                                       LayerSet targetLayer) {
    return Physics::Raycast(origin, direction, distance, Function::MaskOf(targetLayer));
}

bool IsReacherable(Vector3 center, Vector3 dest, LayerSet targetLayer) {
    // The ray is only as long as the gap, so an obstacle beyond `dest` does not block the way.
    return !GetRaycastedInfo(center, dest - center, Distance(center, dest), targetLayer);
}

bool IsReacherable(Vector2 center, Vector2 dest, LayerSet targetLayer) {
    return IsReacherable(AtHeight(center, 0), AtHeight(dest, 0), targetLayer);
}

}  // namespace thicket::RayChecker
