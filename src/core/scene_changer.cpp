/*
 * Passes scene changes on to the engine, using the enum's value as the scene's index.
 */
#include "core/scene_changer.h"

namespace thicket {

void SceneChanger::ChangeScene(SceneIndex sceneIndex) {
    Scenes::Load(static_cast<int>(sceneIndex));
}

void SceneChanger::ChangeNextScene() {
    // The map has to be chosen beforehand, as nextScene starts out as None.
    ChangeScene(nextScene);
}

std::shared_ptr<SceneLoad> SceneChanger::ChangeSceneAsync(SceneIndex sceneIndex) {
    return Scenes::LoadInBackground(static_cast<int>(sceneIndex));
}

void SceneChanger::ReLoadScene() {
    Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace thicket
