/*
 * A press takes hold of the stick and may move its base to the finger. Each drag then turns the
 * finger's place into an input vector at most 1 long, measured from the centre, and derived sticks
 * choose which event to send for it. Events copy the vector and the touch flag as they are at that
 * moment, so both must be up to date before an event is made.
 */
#include "match/controls/joystick_ctrl.h"

#include "match/game_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kScreenUnitsPerWorldUnit = 100;

Vector2 WorldPointOf(const PointerEvent& event) {
    return Vector2(GameScene::Instance()->ScreenToWorldPosition({event.position, 0}));
}

}  // namespace

// With an adjustment of 50, 200 screen units are 2 world units and give a radius of 100.
float JoystickCtrl::RadiusFor(float screenUnits) const {
    return screenUnits / kScreenUnitsPerWorldUnit * _moveAmountAdjust;
}

void JoystickCtrl::OnStart() {
    _startPosition = _container->AnchoredPosition();
    SetButtonColor(Color::White.WithAlpha(_defaultAlpha));
}

void JoystickCtrl::TakeHold() {
    _endDrag.Stop();
    _isTouch = true;
    OnOffBackground(true);
}

// The finger's place becomes the centre, so a drag that has not moved from it yields no
// deflection.
void JoystickCtrl::JumpTo(const PointerEvent& event) {
    _joystickCenter = WorldPointOf(event);
    _container->SetPosition({_joystickCenter, 0});
    _handleImage->GetRect().SetAnchoredPosition({});
    SetButtonColor(Color::White);
}

bool JoystickCtrl::Follow(const PointerEvent& event) {
    const Vector2 offset = (WorldPointOf(event) - _joystickCenter) * _moveAmountAdjust;
    const float radius = _backgroundImage->GetRect().Size().x / 2;
    // For a radius of 100, an offset of (30, 40) gives (0.3, 0.4), while (300, 400) is beyond the
    // rim and gives (0.6, 0.8).
    inputVector = Length(offset) > radius ? Normalized(offset) : offset / radius;
    _handleImage->GetRect().SetAnchoredPosition(inputVector * radius * handleLimitRange);
    // The knob follows inside the dead zone too; only the answer differs. At a radius of 100 the
    // stick counts as deflected from 20 units on.
    return Length(inputVector) >= _removeDistance;
}

// The pending EndDrag is stopped, or it would report a deflected stick after the release. The
// input vector is left for the caller to clear.
void JoystickCtrl::LetGo() {
    _endDrag.Stop();
    _isTouch = false;
    PutBack();
    SetButtonColor(Color::White.WithAlpha(_defaultAlpha));
}

void JoystickCtrl::PutBack() const {
    _container->SetAnchoredPosition(_startPosition);
    OnOffBackground(false);
}

CtrlEventArgs JoystickCtrl::MakeEvent(TouchEvent type, bool isAble) const {
    return {.direction = DirectionVector(),
            .eventType = type,
            .isAble = isAble,
            .isTouch = _isTouch,
            .num = buttonNumber};
}

void JoystickCtrl::SendDrag() {
    OnDragEventListener.Raise(MakeEvent(TouchEvent::Drag, true));
    // A newer drag replaces the waiting EndDrag, so several drags in a frame are followed by one.
    _endDrag.Stop();
    _endDrag = StartSequence(SendEndDrag());
}

// A second deflected event, so that a finger that now rests reads as staying.
Sequence JoystickCtrl::SendEndDrag() {
    co_await EndOfFrame();
    OnDragEventListener.Raise(MakeEvent(TouchEvent::EndDrag, true));
}

void JoystickCtrl::SetButtonColor(Color color) const {
    _handleImage->color = _buttonIconImage->color = color;
}

void JoystickCtrl::OnOffBackground(bool isOn) const {
    _backgroundImage->SetActive(isOn);
    if (!isOn) _handleImage->GetRect().SetAnchoredPosition({});
}

}  // namespace thicket
