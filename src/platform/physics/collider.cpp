/*
 * Keeps a collider's proxy in the physics world for as long as the collider is enabled. OnDisable
 * must take the proxy out before freeing it, because the world holds plain pointers. Moves and
 * resizes only mark the proxy stale; without a proxy the new size simply waits for the next
 * OnEnable.
 */
#include "platform/physics/collider.h"

#include "platform/per_run.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"

namespace thicket {

Collider::Collider(Shape shape, Vector3 size, Vector3 center) : _shape(shape), _size(size), _center(center) {}

Collider::~Collider() = default;

void Collider::MakeTrigger(LayerMask watchedLayers) {
    _isTrigger = true;
    _watchedLayers = watchedLayers;
}

Vector3 Collider::WorldCenter() const {
    return Object().ToWorld(_center);
}

void Collider::Resize(Vector3 size) {
    _size = size;
    OnMoved();
}

void Collider::OnEnable() {
    _proxy = std::make_unique<ColliderProxy>(*this);
    PerRun<PhysicsWorld>().Add(*_proxy);
}

void Collider::OnDisable() {
    PerRun<PhysicsWorld>().Remove(*_proxy);
    _proxy.reset();
}

void Collider::OnMoved() {
    if (_proxy) PerRun<PhysicsWorld>().MarkStale(*_proxy);
}

}  // namespace thicket
