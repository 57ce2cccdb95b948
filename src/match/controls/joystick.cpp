/*
 * The sticks' events are written into records that the static polls read. A poll decides by
 * comparing the present flags with those of the event before, so it depends on the order in which
 * events arrive. The polls for a press and for a release also change the record, which is why the
 * first caller gets the answer and a second one gets false.
 */
#include "match/controls/joystick.h"

#include "match/controls/move_joystick.h"
#include "match/controls/tap_button.h"
#include "match/controls/tap_joystick.h"
#include "match/player_ctrl.h"
#include "platform/per_run.h"

namespace thicket {
namespace {

// Kept per run rather than in the component, so the static handlers and polls reach it without an
// instance.
struct StickRecords {
    CtrlEventArgs moveJoystickArgs;
    std::array<CtrlEventArgs, 2> attackJoystickArgsArray;
};

void Subscribe(JoystickCtrl& stick, void (*handler)(const CtrlEventArgs&)) {
    stick.OnTapDownEventListener.Add(handler);
    stick.OnDragEventListener.Add(handler);
    stick.OnTapUpEventListener.Add(handler);
}

// Deflected before, and still under the finger.
bool IsStillHeld(const CtrlEventArgs* stick) {
    return stick != nullptr && stick->isBeforeAble && stick->isbeforeTouch && stick->isTouch;
}

}  // namespace

void Joystick::OnStart() {
    Subscribe(*_moveJoystick, MoveJoystickCtrl);
    for (TapJoystick* stick : _attackJoystickArray) Subscribe(*stick, AttackJoystickCtrl);
    // The records do not belong to this object, so a start has to clear what they held.
    PerRun<StickRecords>() = {};
}

void Joystick::MoveJoystickCtrl(const CtrlEventArgs& args) {
    PerRun<StickRecords>().moveJoystickArgs.Change(args);
}

void Joystick::AttackJoystickCtrl(const CtrlEventArgs& args) {
    // The move stick's number is -1, and `at` would throw on it.
    if (args.num != CtrlEventArgs::kMoveStick) {
        PerRun<StickRecords>().attackJoystickArgsArray.at(args.num).Change(args);
    }
}

CtrlEventArgs* Joystick::GetJoystick(JoystickType type) {
    auto& records = PerRun<StickRecords>();
    switch (type) {
        case JoystickType::Move: return &records.moveJoystickArgs;
        case JoystickType::AttackA: return &records.attackJoystickArgsArray[kMainStick];
        case JoystickType::AttackB: return &records.attackJoystickArgsArray[kThrowStick];
        case JoystickType::None: break;
    }
    return nullptr;
}

// A press is an event with both flags set that follows one with neither.
bool Joystick::GetJoystickDown(JoystickType type) {
    CtrlEventArgs* stick = GetJoystick(type);
    if (stick == nullptr || stick->isBeforeAble || stick->isbeforeTouch) return false;
    if (!stick->isAble || !stick->isTouch || stick->eventType != TouchEvent::Down) return false;
    // Only the event type is used up. The flags stay, so the next event finds them as its "before"
    // values and the stick can then read as held.
    stick->eventType = TouchEvent::None;
    return true;
}

// True from the second deflected event on, since the first has no deflection before it.
bool Joystick::GetJoystickStay(JoystickType type) {
    const CtrlEventArgs* stick = GetJoystick(type);
    return IsStillHeld(stick) && stick->isAble;
}

// Narrower than staying: once EndDrag has replaced Drag, this is false while the stick still
// counts as held.
bool Joystick::GetJoystickDrag(JoystickType type) {
    return GetJoystickStay(type) && GetJoystick(type)->eventType == TouchEvent::Drag;
}

// The finger is back in the dead zone but still down. Polling does not use this up; it stays true
// until another event arrives, and a second Cancel in a row ends it, because the stick was then
// not deflected before.
bool Joystick::GetJoystickCancel(JoystickType type) {
    const CtrlEventArgs* stick = GetJoystick(type);
    return IsStillHeld(stick) && !stick->isAble && stick->eventType == TouchEvent::Cancel;
}

// A release counts even if the stick was never deflected, as only the touch flags are compared.
bool Joystick::GetJoystickUp(JoystickType type) {
    CtrlEventArgs* stick = GetJoystick(type);
    if (stick == nullptr || !stick->isbeforeTouch || stick->isTouch) return false;
    // A blank event pushes the released state into the "before" fields, so the next poll is false.
    // The number is passed along because the change would otherwise overwrite it with the move
    // stick's.
    stick->Change({.num = stick->num});
    return true;
}

// Numbers other than the three controls' are ignored here, whereas playing an attack cooldown
// throws on anything but 0 and 1.
void Joystick::SetJoystickCoolTime(int num, float time, bool isReset) const {
    if (num == kMainStick || num == kThrowStick) _attackJoystickArray.at(num)->SetCooltime(time, isReset);
    if (num == kSkillButton) _skillButton->SetCooltime(time, isReset);
}

void Joystick::PlayAttackCooltime(int targetNum) const {
    _attackJoystickArray.at(targetNum)->PlayCooltime();
}

void Joystick::PlaySkillCooltime() const {
    _skillButton->PlayCooltime();
}

void Joystick::SetSkillLock() const {
    _skillButton->SetButtonLock();
}

void Joystick::SetAttackJoystickInteractive(bool isOn) const {
    for (TapJoystick* stick : _attackJoystickArray) stick->interactive = isOn;
}

// The sprites are indexed by control number: 0 and 1 for the sticks, 2 for the skill button.
void Joystick::ChangeUIButtonImages(const std::array<const Sprite*, 3>& sprites) const {
    if (sprites[kSkillButton] != nullptr) _skillButton->ChangeIconImage(sprites[kSkillButton]);
    for (const int stick : {kMainStick, kThrowStick}) {
        if (sprites.at(stick) != nullptr) _attackJoystickArray.at(stick)->ChangeIconImage(sprites.at(stick));
    }
}

void Joystick::OnTouchPlayerSkillButton() const {
    playerCtrler->SpecialSkill();
}

}  // namespace thicket
