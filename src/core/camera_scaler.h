// The size of the orthographic interface camera, at 100 screen units to a world unit.
#pragma once

#include "platform/math.h"

namespace thicket::CameraScaler {

// Shows the whole width of a layout made for this resolution, whatever the screen's shape.
float GetCameraSize(Vector2 resolution);

// The same for the whole height, but never narrower than the layout.
float GetCameraSizeForHeight(Vector2 resolution);

}  // namespace thicket::CameraScaler
