#include "characters/panel/billboard_object.h"

#include "match/game_scene.h"
#include "platform/render/camera.h"

namespace thicket {

// Worked out in the camera's space, and tilted before it is turned, so that writing stays level in the
// corners.
void BillboardObject::OnLateFrame() {
    const Ref<Camera> camera = GameScene::MainCamera();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    const Vector3 toEye = -eye.ToLocal(Position());
    const Vector3 upAndDown(0, toEye.y, toEye.z);
    const Quaternion sideways = LookRotation({-toEye.x, 0, Length(upAndDown)});
    Object().SetRotation(eye.Rotation() * LookRotation(upAndDown) * sideways);
}

}  // namespace thicket
