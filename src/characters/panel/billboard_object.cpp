#include "characters/panel/billboard_object.h"

#include "match/game_scene.h"
#include "platform/render/camera.h"

namespace thicket {

// Worked out in the camera's space, so that the top is the screen's and nothing leans near the edges.
void BillboardObject::OnLateFrame() {
    const Ref<Camera> camera = GameScene::MainCamera();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    Object().SetRotation(eye.Rotation() * LookRotation(-eye.ToLocal(Position())));
}

}  // namespace thicket
