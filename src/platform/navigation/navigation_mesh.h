// The walkable ground of a scene, baked from the obstacles' box colliders when the scene is created.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/layer_mask.h"
#include "platform/scene/listed.h"

namespace thicket {

class NavigationMesh final : public Listed<NavigationMesh> {
public:
    // The area is given in x and z, and lies at height 0. Paths keep the clearance from obstacles and the
    // edge.
    NavigationMesh(Rect area, LayerMask obstacleLayers, float clearance);
    ~NavigationMesh() override;

    // That of the loaded scene, or none.
    static NavigationMesh* Current();

    // The corners of the way, from the walkable point nearest to `from` to the reachable point nearest to
    // `to`.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

    // The nearest point of the largest connected stretch of ground: never in a wall or a closed pocket.
    Vector3 NearestPoint(Vector3 point) const;

private:
    struct Baked;

    void OnCreate() override;

    Rect _area;
    LayerMask _obstacleLayers;
    float _clearance;
    std::unique_ptr<Baked> _baked;
};

}  // namespace thicket
