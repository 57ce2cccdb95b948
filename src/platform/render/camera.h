// A view of the objects on some layers, along its object's forward axis.
#pragma once

#include <optional>

#include "platform/color.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/listed.h"

namespace thicket {

class Camera final : public Listed<Camera> {
public:
    // Screen points are in screen units; z is the distance in front of the camera.
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    Vector3 WorldToScreen(Vector3 worldPoint) const;

    Rect ScreenRect() const;  // The viewport in screen units.
    Matrix4 ViewProjection() const;

    // Set by the scene.
    bool isOrthographic = false;
    float orthographicSize = 5;  // Half the height of the view, in world units.
    float fieldOfView = 40;      // From bottom to top.
    float nearPlane = 0.5f;
    float farPlane = 100;
    LayerMask layers = LayerMask::All();
    Rect viewport{{0, 0}, {1, 1}};    // In shares of the screen.
    int order = 0;                    // Cameras draw from the lowest up, each with a fresh depth buffer.
    std::optional<Color> background;  // Without one, it draws over what is there.
};

}  // namespace thicket
