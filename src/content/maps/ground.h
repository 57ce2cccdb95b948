// The ground of a map: one layer of triangles, cut along the outlines of its patches, paths and pools.
#pragma once

#include "content/maps/map_plan.h"

namespace thicket {

class SceneObject;

inline constexpr float kWaterLevel = -0.3f;

void AddGround(SceneObject& parent, const MapPlan& plan, const CellGrid<float>& shade);

}  // namespace thicket
