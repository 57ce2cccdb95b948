/*
 * Bakes the mesh once, in OnCreate, and answers path and point queries from it; colliders that
 * move or appear later do not change it. Both kinds of query first snap their points to the mesh
 * through Baked::Nearest, which looks only at polygons whose flags match the islands asked for.
 * They share one Detour query object that reuses its search nodes, so two calls must not run at
 * the same time. A query needs the baked mesh, which Current checks for before it hands a mesh
 * out.
 */
#include "platform/navigation/navigation_mesh.h"

#include <DetourNavMeshQuery.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/navigation/mesh_baking.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace thicket {
namespace {

constexpr int kLongestPath = 256;
constexpr int kSearchNodes = 2048;

// The upright rectangle around the turned and scaled box, so it can cover more than the box: one
// with sides of 2, turned by 45 degrees, reaches 0.71 + 0.71 = 1.41 each way. Height plays no
// part.
Rect Footprint(const BoxCollider& box) {
    const glm::mat3 axes(box.Object().WorldMatrix());
    Vector2 half;
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(GroundPoint(axes[axis])) * box.Size()[axis] / 2.0f;
    const Vector2 center = GroundPoint(box.WorldCenter());
    return {center - half, center + half};
}

struct Spot {
    dtPolyRef polygon = 0;
    Vector3 point;
};

}  // namespace

struct NavigationMesh::Baked {
    // Searches ever wider, since a search costs by its area and nearly all end at once.
    Spot Nearest(Vector3 point, unsigned short islands) const {
        constexpr float kWidestReach = 4096;
        dtQueryFilter filter;
        filter.setIncludeFlags(islands);
        const Vector3 center = Flattened(point);
        // Stays as it is, polygon 0 at the flattened point, when no try finds a matching polygon.
        Spot spot{0, center};
        for (float reach = 1; reach <= kWidestReach; reach *= 4) {
            const Vector3 extents(reach);
            query->findNearestPoly(glm::value_ptr(center), glm::value_ptr(extents), &filter, &spot.polygon,
                                   glm::value_ptr(spot.point));
            // The search covers a square, so a hit near its corner may be further than the reach:
            // at reach 1, one at (0.9, 0.9) is 1.27 away, and something 1.1 away along an axis was
            // not looked at yet. Only a hit within the reach ends the search early.
            if (spot.polygon != 0 && Distance(spot.point, center) <= reach) break;
        }
        return spot;
    }

    // Declared before the query, and so destroyed after it, since the query keeps a plain pointer
    // to the mesh.
    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
};

NavigationMesh::NavigationMesh(Rect area, LayerMask obstacleLayers, float clearance)
    : _area(area), _obstacleLayers(obstacleLayers), _clearance(clearance) {}

NavigationMesh::~NavigationMesh() = default;

NavigationMesh* NavigationMesh::Current() {
    return AllRunning().empty() || !AllRunning().back()->_baked ? nullptr : AllRunning().back();
}

void NavigationMesh::OnCreate() {
    std::vector<Rect> footprints;
    for (const BoxCollider* box : Scenes::Root().FindAllInTree<BoxCollider>()) {
        const SceneObject& object = box->Object();
        // Sphere and capsule colliders leave no footprint, whatever their layer.
        if (object.IsActiveInTree() && !box->IsTrigger() && _obstacleLayers.Has(object.LayerNumber())) {
            footprints.push_back(Footprint(*box));
        }
    }
    _baked = std::make_unique<Baked>(Baked{BakeMesh(_area, footprints, _clearance)});
    _baked->query->init(_baked->mesh.get(), kSearchNodes);
}

std::vector<Vector3> NavigationMesh::FindPath(Vector3 from, Vector3 to) const {
    const Spot start = _baked->Nearest(from, kAnyIsland);
    unsigned short island = kAnyIsland;
    // The target is then sought on the start's island only, so one behind a closed wall becomes
    // the nearest point on this side. Without a start polygon the call fails and leaves any island
    // allowed.
    _baked->mesh->getPolyFlags(start.polygon, &island);
    const Spot end = _baked->Nearest(to, island);

    const dtQueryFilter everywhere;
    std::array<dtPolyRef, kLongestPath> corridor{};
    int length = 0;
    _baked->query->findPath(start.polygon, end.polygon, glm::value_ptr(start.point),
                            glm::value_ptr(end.point), &everywhere, corridor.data(), &length, kLongestPath);
    // No corridor comes back when either end found no polygon.
    if (length == 0) return {start.point};

    // The straight path has at most a corner for each polygon, and its two ends.
    std::vector<Vector3> corners(length + 2);
    int count = 0;
    // A corridor cut off by kLongestPath or by the node limit does not reach the target; the way
    // then ends at the point of its last polygon that is nearest to it.
    _baked->query->findStraightPath(glm::value_ptr(start.point), glm::value_ptr(end.point), corridor.data(),
                                    length, glm::value_ptr(corners.front()), nullptr, nullptr, &count,
                                    length + 2);
    corners.resize(count);
    return corners;
}

Vector3 NavigationMesh::NearestPoint(Vector3 point) const {
    return _baked->Nearest(point, kLargestIsland).point;
}

}  // namespace thicket
