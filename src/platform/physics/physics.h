// Rays against the running colliders, triggers included. A ray does not hit a collider that it starts inside.
#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/layer_mask.h"

namespace thicket {

class Collider;

struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

// The direction may have any length; a zero direction or distance hits nothing.
namespace Physics {

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                              LayerMask layers = LayerMask::All());

// In no defined order.
std::vector<RayHit> RaycastAll(Vector3 origin, Vector3 direction, float distance,
                               LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace thicket
