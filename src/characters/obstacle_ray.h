// How fighters feel for walls.
#pragma once

#include <optional>

#include "core/global.h"
#include "core/ray_checker.h"

namespace thicket {

// Low enough for a ray from there to meet the lowest obstacle.
inline Vector3 AtRayHeight(Vector3 position) {
    return AtHeight(GroundPoint(position), Global::CHARACTER_OBSTACLE_LAYCAST_HEIGHT);
}

inline std::optional<float> ObstacleDistance(Vector3 origin, Vector3 direction, float reach,
                                             LayerSet layers) {
    const auto hit = RayChecker::GetRaycastedInfo(origin, direction, reach, layers);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

}  // namespace thicket
