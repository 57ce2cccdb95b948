/*
 * The finger's press, drag and release become stick events, with the shared base class doing the
 * geometry.
 */
#include "match/controls/move_joystick.h"

#include "platform/ui/ui_rect.h"

namespace thicket {

void MoveJoystick::OnPointerDown(const PointerEvent& event) {
    TakeHold();
    if (chasingTouchPosition) {
        JumpTo(event);
    } else {
        // The base stays put, so the press itself may already be a deflection and is handled as a
        // drag.
        _joystickCenter = Vector2(_container->Position());
        OnDrag(event);
    }
    OnTapDownEventListener.Raise(MakeEvent(TouchEvent::Down, true));
}

void MoveJoystick::OnDrag(const PointerEvent& event) {
    // Read before following the finger, which overwrites the input vector.
    BeforeVector = DirectionVector();
    if (Follow(event)) {
        SendDrag();
    } else {
        SendCancel();
    }
}

void MoveJoystick::OnPointerUp(const PointerEvent& /*event*/) {
    LetGo();
    // Cleared before the event is made, so that the release carries no direction.
    inputVector = {};
    OnTapUpEventListener.Raise(MakeEvent(TouchEvent::Up, false));
}

}  // namespace thicket
