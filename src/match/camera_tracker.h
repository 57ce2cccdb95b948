// Eases a camera after its target, on the engine's clock, so it settles during a pause too.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

enum class CameraType { Show = 0, Minimap = 1 };

class CameraTracker final : public Component {
public:
    SceneObject* target = nullptr;

    // Set by the scene.
    Vector3 offset;  // A minimap camera takes only its height.
    float trackingSpeed = 0;
    CameraType cameraType = CameraType::Show;

private:
    void OnLateFrame() override;
};

}  // namespace thicket
