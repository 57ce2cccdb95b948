/*
 * Slides a knob between two set places and tells listeners of its touch and arrival. A touch turns
 * Dir to the other side and starts the slide; OnFrame then moves the knob until its progress
 * reaches 1. EndMove shows the free side and raises the end events, which OnCreate has tied to
 * those set by the scene.
 */
#include "lobby/widgets/custom_push_button.h"

#include "core/time_controller.h"
#include "platform/services/log.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

// At 4, a slide takes a quarter of a second of UI time.
constexpr float kSlidesPerSecond = 4;

}  // namespace

void CustomPushButton::OnCreate() {
    LeftMoveEndEventListener.Add([this] { OnLeftMoveEnd.Raise(); });
    RightMoveEndEventListener.Add([this] { OnRightMoveEnd.Raise(); });
    MoveEndEventListener.Add([this] { OnMoveEnd.Raise(); });
}

void CustomPushButton::Initialize(Direction dir) {
    Log::Info("{}", NameOf(dir));
    if (dir != Direction::Left && dir != Direction::Right) return;
    Dir = dir;
    // A slide that was cut short when the switch was hidden must not play on.
    _move = false;
    _dt = 0;
    PlaceTarget(1);
    ShowFreeSide();
}

void CustomPushButton::OnTouchButton() {
    _move = true;
    // Raised before Dir turns, so listeners still read the side that the knob is leaving.
    TouchEventListener.Raise();
    Dir = Dir == Direction::Left ? Direction::Right : Direction::Left;
}

void CustomPushButton::OnFrame() {
    if (!_move) return;
    _dt += TimeController::Instance().UIDeltaTime() * kSlidesPerSecond;
    PlaceTarget(_dt);
    if (_dt >= 1) EndMove();
}

void CustomPushButton::PlaceTarget(float progress) {
    const float share = Dir == Direction::Right ? progress : 1 - progress;
    _moveTarget->SetAnchoredPosition(Lerp(_leftLocation, _rightLocation, share));
}

void CustomPushButton::ShowFreeSide() {
    _leftObject->SetActive(Dir == Direction::Right);
    _rightObject->SetActive(Dir == Direction::Left);
}

void CustomPushButton::EndMove() {
    if (Dir == Direction::Left) {
        LeftMoveEndEventListener.Raise();
        ShowFreeSide();
    } else {
        ShowFreeSide();
        RightMoveEndEventListener.Raise();
    }
    // Cleared before the last event, so that a touch made by one of its listeners starts a new
    // slide from 0.
    _move = false;
    _dt = 0;
    MoveEndEventListener.Raise();
}

}  // namespace thicket
