// Keeps a camera's viewport on this element, as the window changes its shape.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Camera;

class CameraWindow final : public Component {
public:
    explicit CameraWindow(Camera& camera) : _camera(camera) {}

private:
    void OnLateFrame() override;

    Camera& _camera;
};

}  // namespace thicket
