/*
 * Mirrors a collider in a Bullet object and measures how its shape lies to another. Follow has to
 * run before any measuring, since it makes the shape; the measurements then use the place it
 * stored, not the owner's present one. OverlapsFrom tests the real shape at a place of the
 * caller's choice, and SidewaysSeparationFrom finds the way out along the ground.
 */
#include "platform/physics/collider_proxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/body.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

// Keeps a scale of zero from making a shape without any extent.
constexpr float kSmallestSize = 0.001f;

// The direction points from the other shape to this one, so moving this one along it parts them.
std::optional<Separation> Separate(const btConvexShape& shape, const btTransform& place,
                                   const ColliderProxy& other) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = place;
    input.m_transformB = other.object.getWorldTransform();
    btPointCollector closest;
    btGjkPairDetector(&shape, other.shape.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return {};
    return Separation{closest.m_distance, FromBullet(closest.m_normalOnBInWorld),
                      FromBullet(closest.m_pointInWorld)};
}

}  // namespace

ColliderProxy& ColliderProxy::Of(const void* collisionObject) {
    // Bullet hands back the collision object, whose user pointer the constructor set to its proxy.
    return *static_cast<ColliderProxy*>(
        static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
}

void ColliderProxy::Follow() {
    const Quaternion turn = owner.Object().Rotation();
    object.setWorldTransform(
        btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(owner.WorldCenter())));
    // Looked up only once, while there is no shape yet; enabling the collider anew makes a new
    // proxy and looks again.
    if (!shape && !owner.IsTrigger()) body = owner.Object().FindInParents<Body>();

    const Vector3 size = glm::max(glm::abs(owner._size * owner.Object().Scale()), kSmallestSize);
    // A collider that only moved or turned keeps its shape.
    if (shape && size == worldSize) return;
    worldSize = size;
    const float width = std::max(size.x, size.z);
    switch (owner._shape) {
        case Collider::Shape::Box: shape = std::make_unique<btBoxShape>(ToBullet(size / 2.0f)); break;
        case Collider::Shape::Sphere:
            shape = std::make_unique<btSphereShape>(std::max(width, size.y) / 2);
            break;
        case Collider::Shape::Capsule:
            // Bullet counts a capsule's height between the centres of its caps: a width of 1 and a
            // height of 2 give a radius of 0.5 and a height of 1. One that is wider than tall
            // becomes a sphere.
            shape = std::make_unique<btCapsuleShape>(width / 2, std::max(size.y - width, 0.0f));
            break;
    }
    // The object holds a plain pointer, and the shape it pointed to was freed by the assignment
    // above.
    object.setCollisionShape(shape.get());
}

int ColliderProxy::Layer() const {
    return owner.Object().LayerNumber();
}

bool ColliderProxy::OverlapsFrom(Vector3 center, const ColliderProxy& other) const {
    const auto separation =
        Separate(*shape, btTransform(object.getWorldTransform().getBasis(), ToBullet(center)), other);
    return separation && separation->distance <= 0;
}

// Measured with a tall post in the shape's place, for which the shortest way out is never over the top.
std::optional<Separation> ColliderProxy::SidewaysSeparationFrom(const ColliderProxy& other) const {
    constexpr float kPostHeight = 30;
    // The post reaches far above and below the real shape, so pairs that are apart in height must
    // drop out first: centres 2 apart with heights of 2 and 1 do, as 2 is more than 1.5.
    if (std::abs(Center().y - other.Center().y) > (worldSize.y + other.worldSize.y) / 2) return {};

    const btCapsuleShape post(std::max(worldSize.x, worldSize.z) / 2, kPostHeight);
    auto separation = Separate(post, btTransform(btQuaternion::getIdentity(), ToBullet(Center())), other);
    if (!separation) return {};
    const Vector3 sideways = Normalized(Flattened(separation->direction));
    // A direction straight up or down leaves nothing along the ground, so a fixed one stands in.
    separation->direction = sideways == kZero ? kRight : sideways;
    // The nearest point was found along the post and may lie far above or below the real shape.
    separation->point.y = Center().y;
    return separation;
}

}  // namespace thicket
