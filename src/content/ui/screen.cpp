/*
 * Creates the camera, canvas and sprite storage for an interface scene. The camera comes first,
 * because the canvas is built with a reference to it. Both use kInterfaceLayer, the one layer this
 * camera is given to draw.
 */
#include "content/ui/screen.h"

#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

Camera& AddInterfaceCamera(SceneObject& scene) {
    Camera& camera = scene.AddChild("InterfaceCamera", {0, 0, -10}).Add<Camera>();
    camera.isOrthographic = true;
    // Half the visible height: 7.2 world units, or 720 screen units at 100 to a unit.
    camera.orthographicSize = 3.6f;
    camera.layers = LayerMask::Of(kInterfaceLayer);
    camera.order = kInterfaceCameraOrder;
    return camera;
}

SceneObject& AddScreenCanvas(SceneObject& scene, Camera& camera, int order) {
    SceneObject& object = scene.AddChild("Canvas");
    object.SetLayer(kInterfaceLayer);
    object.Add<UiRect>();
    Canvas& canvas = object.Add<Canvas>(camera);
    canvas.sortingOrder = order;
    // Orders of 0 and below let nearer models cover the canvas, positive ones do not.
    canvas.isHiddenByMeshes = order <= 0;
    canvas.FitToScreen();
    return object;
}

SpriteStorage& AddSpriteStorage(SceneObject& scene) {
    const auto wire = [](SceneObject& object) {
        SpriteStorage& storage = object.Add<SpriteStorage>();
        // Keeps the order in which AllNames lists the sprites.
        for (const std::string& name : Sprite::AllNames()) storage._spriteList.push_back(Sprite::Load(name));
    };
    return scene.BuildChild("SpriteStorage", wire).Get<SpriteStorage>();
}

}  // namespace thicket
