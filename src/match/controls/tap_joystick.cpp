#include "match/controls/tap_joystick.h"

#include "platform/ui/image.h"

namespace thicket {

void TapJoystick::OnPointerDown(const PointerEvent& event) {
    if (!IsReady()) return;
    _isFirstOut = false;
    TakeHold();
    JumpTo(event);
    OnTapDownEventListener.Raise(MakeEvent(TouchEvent::Down, true));
}

void TapJoystick::OnDrag(const PointerEvent& event) {
    if (!IsReady() || !_isTouch) return;
    if (Follow(event)) {
        _isFirstOut = true;
        OnOffBackground(true);
        SendDrag();
    } else if (_isFirstOut) {
        SendCancel();
        OnOffBackground(false);
    }
}

void TapJoystick::OnPointerUp(const PointerEvent& event) {
    if (!IsReady()) return;
    if (_isTouch) return EndTouch(event.isCanceled ? TouchEvent::Cancel : TouchEvent::Up);
    PutBack();
}

void TapJoystick::OnFrame() {
    UpdateCooltime();
    // Switched off under the finger, it will not hear of the release, and the fighter would aim for good.
    if (_isTouch && !IsReady()) EndTouch(TouchEvent::Cancel);
}

// The input stays as it is: the release tells which way the attack goes.
void TapJoystick::EndTouch(TouchEvent how) {
    LetGo();
    OnTapUpEventListener.Raise(MakeEvent(how, true));
}

void TapJoystick::ChangeIconImage(const Sprite* sprite) const {
    _buttonIconImage->sprite = sprite;
}

}  // namespace thicket
