// The character select screen's scene.
#pragma once

namespace thicket {

class SceneObject;

void BuildCharacterSelectScene(SceneObject& scene);

}  // namespace thicket
