// The running colliders, and the physics step that pushes bodies apart and reports triggers and contacts.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/physics.h"

namespace thicket {

// Holds proxies as plain pointers and takes no ownership, so a proxy given to Add must stay at its
// address for as long as the lists keep it.
struct ColliderProxy;

class PhysicsWorld {
public:
    PhysicsWorld();
    // Space is incomplete here, so the destructor needs its body where Space is defined; a
    // defaulted one in this header could not delete what _space holds.
    ~PhysicsWorld();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);

    std::vector<RayHit> CastRay(Vector3 from, Vector3 to, LayerMask layers);
    void Step();

private:
    struct Space;
    struct Report;

    void Synchronise();
    std::vector<ColliderProxy*> FindNear(const ColliderProxy& proxy, Vector3 sweep, LayerMask layers);
    void PushOut(ColliderProxy& mover, bool ofBodies, std::vector<Report>& reports);
    static void NoteEndedContacts(ColliderProxy& mover, std::vector<Report>& reports);
    void Sweep(ColliderProxy& trigger, std::vector<Report>& reports);
    static void Deliver(const Report& report);

    std::unique_ptr<Space> _space;
    std::vector<ColliderProxy*> _stale;
    std::vector<ColliderProxy*> _proxies;
};

}  // namespace thicket
