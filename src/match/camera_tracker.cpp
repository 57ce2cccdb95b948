/*
 * Each late frame closes a part of the remaining gap: 0.02 s at speed 5 covers a tenth of it.
 */
#include "match/camera_tracker.h"

#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {

void CameraTracker::OnLateFrame() {
    if (target == nullptr) return;
    const Vector3 wanted = target->Position() + (cameraType == CameraType::Show ? offset : kUp * offset.y);
    SetPosition(Lerp(Position(), wanted, Time::Delta() * trackingSpeed));
}

}  // namespace thicket
