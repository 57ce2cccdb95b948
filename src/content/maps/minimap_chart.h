// The flat picture of a map that the minimap's camera sees from above.
#pragma once

namespace thicket {

class SceneObject;
struct MapPlan;

void AddMinimapChart(SceneObject& parent, const MapPlan& plan);

}  // namespace thicket
