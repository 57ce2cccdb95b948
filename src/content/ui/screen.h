// What every scene with an interface begins with.
#pragma once

#include "core/sprite_storage.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace thicket {

constexpr int kInterfaceLayer = 5;
constexpr int kInterfaceCameraOrder = 10;

// Its canvases lie in the plane z = 0, where 100 screen units are one world unit.
Camera& AddInterfaceCamera(SceneObject& scene);

// Models that stand nearer than z = 0 cover a canvas of order 0. Higher orders cover the models too, so a
// screen with models keeps its popups on a second canvas.
SceneObject& AddScreenCanvas(SceneObject& scene, Camera& camera, int order = 0);

// With every sprite of the game; a picture is read only when it is first drawn.
SpriteStorage& AddSpriteStorage(SceneObject& scene);

}  // namespace thicket
