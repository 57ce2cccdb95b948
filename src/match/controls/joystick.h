// The hub of the touch controls. It folds the sticks' events into one record for each, which the player's
// controller polls, and passes the fighter's cooldowns on to the controls.
#pragma once

#include <array>

#include "match/controls/ctrl_event_args.h"
#include "platform/scene/component.h"

namespace thicket {

class MoveJoystick;
class PlayerCtrl;
class Sprite;
class TapButton;
class TapJoystick;

class Joystick final : public Component {
public:
    // The controls' numbers.
    static constexpr int kMainStick = 0;
    static constexpr int kThrowStick = 1;
    static constexpr int kSkillButton = 2;

    // A press and a release are each reported once. JoystickType::None gives null and false.
    static CtrlEventArgs* GetJoystick(JoystickType type);
    static bool GetJoystickDown(JoystickType type);
    static bool GetJoystickStay(JoystickType type);
    static bool GetJoystickDrag(JoystickType type);
    static bool GetJoystickCancel(JoystickType type);
    static bool GetJoystickUp(JoystickType type);

    void SetJoystickCoolTime(int num, float time, bool isReset) const;
    void PlayAttackCooltime(int targetNum) const;
    void PlaySkillCooltime() const;
    void SetSkillLock() const;
    void SetAttackJoystickInteractive(bool isOn) const;
    void ChangeUIButtonImages(const std::array<const Sprite*, 3>& sprites) const;  // Null keeps an icon.
    void OnTouchPlayerSkillButton() const;

    PlayerCtrl* playerCtrler = nullptr;

    // Set by the scene.
    MoveJoystick* _moveJoystick = nullptr;
    std::array<TapJoystick*, 2> _attackJoystickArray{};
    TapButton* _skillButton = nullptr;

private:
    static void MoveJoystickCtrl(const CtrlEventArgs& args);
    static void AttackJoystickCtrl(const CtrlEventArgs& args);

    void OnStart() override;
};

}  // namespace thicket
