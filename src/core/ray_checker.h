// The game's two questions about obstacles: how far is the nearest, and is the way free?
#pragma once

#include <optional>

#include "core/global.h"
#include "platform/physics/physics.h"

namespace thicket::RayChecker {

// What callers report as an obstacle's distance when there is none.
inline constexpr int result_None = -1;

// The nearest hit on one of the layers; whatever lies before it on other layers is passed over.
std::optional<RayHit> GetRaycastedInfo(Vector3 origin, Vector3 direction, float distance,
                                       LayerSet targetLayer);

bool IsReacherable(Vector3 center, Vector3 dest, LayerSet targetLayer);
bool IsReacherable(Vector2 center, Vector2 dest, LayerSet targetLayer);  // Ground points, at height 0.

}  // namespace thicket::RayChecker
