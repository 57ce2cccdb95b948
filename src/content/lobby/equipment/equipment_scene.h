// The equipment screen.
#pragma once

namespace thicket {

class SceneObject;

void BuildEquipmentScene(SceneObject& scene);

}  // namespace thicket
