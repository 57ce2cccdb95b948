/*
 * In each late frame, turns the element's screen rectangle into shares of the screen's size for
 * the camera's viewport.
 */
#include "platform/ui/camera_window.h"

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/services/device.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

void CameraWindow::OnLateFrame() {
    const Rect area = Object().Get<UiRect>().ScreenRect();
    _camera.viewport = {area.min / Screen::Size(), area.max / Screen::Size()};
}

}  // namespace thicket
