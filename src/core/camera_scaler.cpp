/*
 * Computes orthographic camera sizes from a layout's resolution and the shape of the screen.
 */
#include "core/camera_scaler.h"

#include <algorithm>

#include "platform/services/device.h"

namespace thicket::CameraScaler {
namespace {

constexpr float kSizePerScreenUnit = 0.005f;

}  // namespace

// A 1280 by 720 layout on a 4:3 screen needs 3.6 * 1.333 = 4.8. Both heights must be above zero.
float GetCameraSize(Vector2 resolution) {
    const Vector2 screen = Screen::Size();
    const float widthToFit = (resolution.x / resolution.y) / (screen.x / screen.y);
    return resolution.y * kSizePerScreenUnit * widthToFit;
}

float GetCameraSizeForHeight(Vector2 resolution) {
    return std::max(resolution.y * kSizePerScreenUnit, GetCameraSize(resolution));
}

}  // namespace thicket::CameraScaler
