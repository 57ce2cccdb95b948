/*
 * Holds the proxies of the running colliders in a Bullet world that serves only for lookups, and
 * works out contacts and triggers itself. Changes are lazy: MarkStale queues a proxy, and
 * Synchronise brings the queue up to date before a ray, before a step and after each push. A step
 * pushes bodies out of what blocks them, then compares contacts with those of the last step and
 * sweeps the triggers. All of these only add to one list of reports, which Deliver passes to the
 * components at the end.
 */
#include "platform/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include "platform/fault.h"
#include "platform/lists.h"
#include "platform/physics/body.h"
#include "platform/physics/collider_proxy.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

// Bodies that were just pushed apart still count as touching.
constexpr float kContactGap = 0.02f;

// A moving trigger is tested this often along its way.
constexpr float kSweepSpacing = 0.2f;
constexpr int kMostSweepTests = 64;

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(Vector3 from, Vector3 to, LayerMask layers) : _from(from), _to(to), _layers(layers) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        return _layers.Has(ColliderProxy::Of(candidate->m_clientObject).Layer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool /*isNormalInWorld*/) override {
        // For convex shapes, the only ones made here, Bullet gives the normal in world space
        // already, so the flag is not needed. The fraction runs along the ray: 0.25 of a ray of
        // length 8 is a distance of 2.
        hits.push_back({Lerp(_from, _to, hit.m_hitFraction), FromBullet(hit.m_hitNormalLocal),
                        Distance(_from, _to) * hit.m_hitFraction,
                        &ColliderProxy::Of(hit.m_collisionObject).owner});
        // Returned without being lowered, so the ray is not cut short at this hit and those behind
        // it are collected too.
        return m_closestHitFraction;
    }

    std::vector<RayHit> hits;

private:
    Vector3 _from;
    Vector3 _to;
    LayerMask _layers;
};

struct NearCollector final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* candidate) override {
        found.push_back(&ColliderProxy::Of(candidate->m_clientObject));
        return true;
    }

    std::vector<ColliderProxy*> found;
};

// We ask only for rays and boxes, so the library keeps no pairs and needs no room for their contacts.
btDefaultCollisionConstructionInfo WithoutContactPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
    return info;
}

}  // namespace

struct PhysicsWorld::Space {
    // Without this, adding or moving a box would at once search for overlapping pairs, which
    // nothing here reads.
    Space() { broadphase.m_deferedcollide = true; }

    // Members take pointers to those declared above them, so this order both builds and destroys
    // them correctly.
    btDefaultCollisionConfiguration configuration{WithoutContactPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// For contacts the receiver is the object of the body, which may be a parent of the collider's own
// object; for triggers it is the trigger's object. The point is filled in for Contact only.
struct PhysicsWorld::Report {
    enum class Kind { TriggerEnter, TriggerStay, Contact, ContactEnd };

    Kind kind;
    Collider* own;
    SceneObject* receiver;
    Collider* other;
    Vector3 point;
};

PhysicsWorld::PhysicsWorld() : _space(std::make_unique<Space>()) {}

PhysicsWorld::~PhysicsWorld() = default;

// The proxy has no shape yet, so it enters Bullet's world only at the next Synchronise.
void PhysicsWorld::Add(ColliderProxy& proxy) {
    _proxies.push_back(&proxy);
    MarkStale(proxy);
}

// The caller frees the proxy next, so no list may keep it. One that was enabled and disabled
// without a Synchronise in between has no broadphase handle and never entered Bullet's world.
void PhysicsWorld::Remove(ColliderProxy& proxy) {
    std::erase(_proxies, &proxy);
    if (proxy.isStale) std::erase(_stale, &proxy);
    if (proxy.object.getBroadphaseHandle() != nullptr) _space->world.removeCollisionObject(&proxy.object);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    // However often a collider moves, it is queued once.
    if (!std::exchange(proxy.isStale, true)) _stale.push_back(&proxy);
}

void PhysicsWorld::Synchronise() {
    for (ColliderProxy* proxy : _stale) {
        proxy->isStale = false;
        // Comes before adding, because Bullet computes the box from the shape that this makes.
        proxy->Follow();
        if (proxy->object.getBroadphaseHandle() == nullptr) {
            _space->world.addCollisionObject(&proxy->object);
        } else {
            _space->world.updateSingleAabb(&proxy->object);
        }
    }
    _stale.clear();
}

std::vector<RayHit> PhysicsWorld::CastRay(Vector3 from, Vector3 to, LayerMask layers) {
    Synchronise();
    RayCollector collector(from, to, layers);
    _space->world.rayTest(ToBullet(from), ToBullet(to), collector);
    return std::move(collector.hits);
}

// The game hears of it all only afterwards, since it may add and remove colliders as it reacts.
void PhysicsWorld::Step() {
    Synchronise();
    std::vector<Report> reports;
    // Walls come last, so that a crowd cannot press anyone into one.
    for (const bool ofBodies : {true, false}) {
        for (ColliderProxy* proxy : _proxies) {
            if (proxy->body) PushOut(*proxy, ofBodies, reports);
        }
    }
    // Both passes of pushing must be over: ended contacts are judged by the reports of both, and
    // triggers are tested against the final places.
    for (ColliderProxy* proxy : _proxies) {
        if (proxy->body) NoteEndedContacts(*proxy, reports);
        if (!proxy->owner.WatchedLayers().IsEmpty()) Sweep(*proxy, reports);
    }
    for (const Report& report : reports) Deliver(report);
}

// Compares bounding boxes only, so callers still have to measure the shapes. The box grows only
// towards the sweep: (-3, 0, 2) lowers its least x by 3 and raises its greatest z by 2.
std::vector<ColliderProxy*> PhysicsWorld::FindNear(const ColliderProxy& proxy, Vector3 sweep,
                                                   LayerMask layers) {
    btVector3 min;
    btVector3 max;
    proxy.shape->getAabb(proxy.object.getWorldTransform(), min, max);
    NearCollector collector;
    _space->broadphase.aabbTest(min + ToBullet(glm::min(sweep, 0.0f)), max + ToBullet(glm::max(sweep, 0.0f)),
                                collector);
    std::erase_if(collector.found,
                  [&](const ColliderProxy* other) { return other == &proxy || !layers.Has(other->Layer()); });
    return std::move(collector.found);
}

void PhysicsWorld::PushOut(ColliderProxy& mover, bool ofBodies, std::vector<Report>& reports) {
    // The candidates are copied out before the first push, so Synchronise may rework Bullet's tree
    // inside the loop.
    for (ColliderProxy* other : FindNear(mover, kZero, mover.body->blockedBy)) {
        const bool isBody = static_cast<bool>(other->body);
        if (other->owner.IsTrigger() || other->body == mover.body || isBody != ofBodies) continue;
        const auto separation = mover.SidewaysSeparationFrom(*other);
        if (!separation || separation->distance > kContactGap) continue;
        reports.push_back(
            {Report::Kind::Contact, &mover.owner, &mover.body->Object(), &other->owner, separation->point});
        // Shapes that touch or lie within the gap are reported but not moved.
        if (separation->distance >= 0) continue;

        // The other body gives way only if it is blocked by the mover's layer in turn. An overlap
        // of 0.4 then moves each by 0.2; otherwise the mover goes the whole 0.4.
        const bool isShared = other->body && other->body->blockedBy.Has(mover.Layer());
        const Vector3 push = separation->direction * -separation->distance * (isShared ? 0.5f : 1.0f);
        mover.body->Object().Translate(push);
        if (isShared) other->body->Object().Translate(-push);
        // The next candidate must be measured from the new places.
        Synchronise();
    }
}

void PhysicsWorld::NoteEndedContacts(ColliderProxy& mover, std::vector<Report>& reports) {
    std::vector<Ref<Collider>> touching;
    for (const Report& report : reports) {
        if (report.own == &mover.owner) touching.emplace_back(report.other);
    }
    // Stores this step's contacts and walks those of the last. A collider that has been destroyed
    // since is dropped without a report.
    for (const Ref<Collider>& before : std::exchange(mover.touching, touching)) {
        if (!before || Contains(touching, before.Get())) continue;
        reports.push_back({Report::Kind::ContactEnd, &mover.owner, &mover.body->Object(), before.Get()});
    }
}

void PhysicsWorld::Sweep(ColliderProxy& trigger, std::vector<Report>& reports) {
    const Vector3 end = trigger.Center();
    // A trigger's first sweep has no earlier place, so it tests only where it stands.
    const Vector3 start = std::exchange(trigger.lastCenter, end).value_or(end);
    const std::vector<Ref<Collider>> before = std::exchange(trigger.touching, {});
    // The trigger's box is already at the end of its way, so it is stretched back to the start.
    std::vector<ColliderProxy*> unmet = FindNear(trigger, start - end, trigger.owner.WatchedLayers());

    // A way of 1.1 gives 5 + 1 = 6 tests, 0.18 apart. Beyond 12.8 units the number stays at 65 and
    // the gaps widen: 26 units are tested every 0.4.
    const int tests = std::min(FloorToInt(Distance(start, end) / kSweepSpacing), kMostSweepTests) + 1;
    // Starts at 1 because the last step already tested the starting place; the last test is
    // exactly at the end.
    for (int test = 1; test <= tests; ++test) {
        const Vector3 center = Lerp(start, end, static_cast<float>(test) / static_cast<float>(tests));
        // A collider leaves the list at the first test that meets it, so it is noted once and in
        // the order of meeting.
        std::erase_if(unmet, [&](const ColliderProxy* other) {
            const bool isMet = trigger.OverlapsFrom(center, *other);
            if (isMet) trigger.touching.emplace_back(&other->owner);
            return isMet;
        });
    }

    Collider& own = trigger.owner;
    for (const Ref<Collider>& other : trigger.touching) {
        // A new collider gets Enter and then Stay in the same step, even if the trigger has
        // already passed it by.
        if (!Contains(before, other.Get())) {
            reports.push_back({Report::Kind::TriggerEnter, &own, &own.Object(), other.Get()});
        }
        reports.push_back({Report::Kind::TriggerStay, &own, &own.Object(), other.Get()});
    }
}

void PhysicsWorld::Deliver(const Report& report) {
    // By index, because a step may add components.
    const auto& components = report.receiver->Components();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        // Asked again for each component, because the one before may have stopped either collider.
        // An ended contact is still told when the other collider no longer runs, since that is one
        // way for it to end.
        const bool isOver = !report.other->IsRunning() && report.kind != Report::Kind::ContactEnd;
        if (isOver || !report.own->IsRunning() || !component.IsRunning()) continue;
        RunGuarded([&] {
            switch (report.kind) {
                case Report::Kind::TriggerEnter: component.OnTriggerEnter(*report.other); break;
                case Report::Kind::TriggerStay: component.OnTriggerStay(*report.other); break;
                case Report::Kind::Contact: component.OnContact(*report.other, report.point); break;
                case Report::Kind::ContactEnd: component.OnContactEnd(*report.other); break;
            }
        });
    }
}

}  // namespace thicket
