// Shapes for rays, triggers and contacts. A collider lies on its object's layer and follows its object's
// place, turn and scale.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace thicket {

struct ColliderProxy;

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger stops nothing. It reports the colliders on the watched layers, triggers among them, to the
    // components of its own object: also those that it passed since the last step, in the order it met them.
    void MakeTrigger(LayerMask watchedLayers = {});
    bool IsTrigger() const { return _isTrigger; }
    LayerMask WatchedLayers() const { return _watchedLayers; }

    Vector3 WorldCenter() const;
    Vector3 Size() const { return _size; }  // Of the box around the shape, at scale 1.

protected:
    enum class Shape { Box, Sphere, Capsule };

    Collider(Shape shape, Vector3 size, Vector3 center);
    void Resize(Vector3 size);

private:
    friend struct ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Shape _shape;
    Vector3 _size;
    Vector3 _center;
    LayerMask _watchedLayers;
    bool _isTrigger = false;
    std::unique_ptr<ColliderProxy> _proxy;  // While it is running.
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vector3 size, Vector3 center = {}) : Collider(Shape::Box, size, center) {}
};

// Takes the largest of its object's three scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vector3 center = {})
        : Collider(Shape::Sphere, Vector3(2 * radius), center) {}

    float Radius() const { return Size().x / 2; }
    void SetRadius(float radius) { Resize(Vector3(2 * radius)); }
};

// Stands along its object's y axis; the height includes the caps.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vector3 center = {})
        : Collider(Shape::Capsule, {2 * radius, height, 2 * radius}, center) {}

    float Radius() const { return Size().x / 2; }
};

}  // namespace thicket
