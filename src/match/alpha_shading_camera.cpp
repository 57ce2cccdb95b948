/*
 * Each frame unmarks the known obstacles, marks those the ray hits, and then restores and forgets
 * the ones left unmarked. The map thus holds what is faded now.
 */
#include "match/alpha_shading_camera.h"

#include "core/enums.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kLookHeight = 1;

void Shade(const SceneObject& obstacle, Shader shader, float transparency) {
    auto* renderer = obstacle.Find<MeshRenderer>();
    if (renderer == nullptr) return;
    renderer->material.shader = shader;
    renderer->material.SetFloat("_Transparency", transparency);
}

}  // namespace

void AlphaShadingCamera::OnFrame() {
    for (auto& [obstacle, isInTheWay] : _betweenObjectDictionary) isInTheWay = false;
    if (target != nullptr) FadeObstaclesInTheWay();
    // Without a target nothing was marked, so everything faded is restored here.
    std::erase_if(_betweenObjectDictionary, [this](const auto& entry) {
        if (!entry.second) Shade(*entry.first, defaultShader, 1);
        return !entry.second;
    });
}

void AlphaShadingCamera::FadeObstaclesInTheWay() {
    // The ray ends at the target, so obstacles behind it stay solid. Only the target's place on
    // the ground counts, not its own height.
    const Vector3 sight = AtHeight(GroundPoint(target->Position()), kLookHeight) - Position();
    for (const RayHit& hit :
         Physics::RaycastAll(Position(), sight, Length(sight), LayerMask::Of(Layer::Obstacle_High))) {
        const SceneObject* obstacle = hit.collider->Object().Parent();
        // An obstacle already in the map is only marked again, so its material is set once, even
        // if several of its colliders are hit.
        const bool isNew = _betweenObjectDictionary.insert_or_assign(obstacle, true).second;
        if (isNew) Shade(*obstacle, fadeShader, targetAlpha);
    }
}

}  // namespace thicket
