// The sound service with the game's clips, for the loading scene.
#pragma once

namespace thicket {

class SceneObject;

void AddSoundService(SceneObject& scene);

}  // namespace thicket
