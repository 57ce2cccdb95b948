// The first scene: the title, a few fighters and the loading bar.
#pragma once

namespace thicket {

class SceneObject;

void BuildLoadingScene(SceneObject& scene);

}  // namespace thicket
