// The main menu's scene.
#pragma once

namespace thicket {

class SceneObject;

void BuildMainMenuScene(SceneObject& scene);

}  // namespace thicket
