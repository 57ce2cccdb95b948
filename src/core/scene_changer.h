// The one way in which the game changes scenes. The new scene replaces the old one as the frame ends.
#pragma once

#include <memory>

#include "core/enums.h"
#include "core/singleton.h"
#include "platform/scene/scenes.h"

namespace thicket {

class SceneChanger final : public Singleton<SceneChanger> {
public:
    void ChangeScene(SceneIndex sceneIndex);
    void ChangeNextScene();
    std::shared_ptr<SceneLoad> ChangeSceneAsync(SceneIndex sceneIndex);
    void ReLoadScene();

    SceneIndex nextScene = SceneIndex::None;  // The map that the main menu chose.
};

}  // namespace thicket
