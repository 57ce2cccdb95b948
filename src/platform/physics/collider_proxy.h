// A running collider as the collision library knows it. Private to this folder.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace thicket {

class Body;

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// How two shapes lie to each other; a negative distance is the depth of their overlap.
struct Separation {
    float distance = 0;
    Vector3 direction;  // Away from the other shape.
    Vector3 point;      // On the other shape.
};

struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : owner(collider) { object.setUserPointer(this); }

    static ColliderProxy& Of(const void* collisionObject);

    // Takes the owner's present place and size.
    void Follow();

    int Layer() const;
    Vector3 Center() const { return FromBullet(object.getWorldTransform().getOrigin()); }
    bool OverlapsFrom(Vector3 center, const ColliderProxy& other) const;
    std::optional<Separation> SidewaysSeparationFrom(const ColliderProxy& other) const;

    Collider& owner;
    Ref<Body> body;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    Vector3 worldSize;
    bool isStale = false;

    // As of the last physics step.
    std::optional<Vector3> lastCenter;
    std::vector<Ref<Collider>> touching;
};

}  // namespace thicket
