/*
 * Converts between the screen and the world, and builds the matrix that the renderer draws with.
 * Both conversions share one scale, the world size of a screen unit at a given distance, and run
 * the same steps in opposite order.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/scene_object.h"
#include "platform/services/device.h"

namespace thicket {
namespace {

// How much of the world one screen unit covers at that distance.
float WorldPerScreenUnit(const Camera& camera, float distance) {
    // With an orthographicSize of 5 and a view 1000 units high, one unit covers 2 * 5 / 1000 =
    // 0.01 at any distance. In perspective the cover grows in step with the distance.
    const float halfHeight = camera.isOrthographic ? camera.orthographicSize
                                                   : distance * std::tan(Radians(camera.fieldOfView / 2));
    return 2 * halfHeight / camera.ScreenRect().Height();
}

}  // namespace

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
    const Vector2 offset =
        (Vector2(screenPoint) - ScreenRect().Center()) * WorldPerScreenUnit(*this, screenPoint.z);
    return Position() + Object().Rotation() * Vector3(offset, screenPoint.z);
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the rotation that
    // ScreenToWorld applies.
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (worldPoint - Position());
    return {ScreenRect().Center() + Vector2(seen) / WorldPerScreenUnit(*this, seen.z), seen.z};
}

Rect Camera::ScreenRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

Matrix4 Camera::ViewProjection() const {
    // Taken from the viewport and not the whole screen, so a camera with half the screen's width
    // is not stretched.
    const float aspect = ScreenRect().Width() / ScreenRect().Height();
    const Vector2 half(orthographicSize * aspect, orthographicSize);
    const Matrix4 projection = isOrthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                   : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
    // Read from the right: move the camera to the origin, undo its rotation, then project.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position());
}

}  // namespace thicket
