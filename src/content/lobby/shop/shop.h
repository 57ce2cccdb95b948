// The shop.
#pragma once

namespace thicket {

class SceneObject;

void BuildShopScene(SceneObject& scene);

}  // namespace thicket
