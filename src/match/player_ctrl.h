// Turns the three sticks into the operations of the player's fighter.
// A drag aims; a tap attacks the nearest enemy.
#pragma once

#include <optional>

#include "characters/character_ctrler.h"
#include "core/enums.h"

namespace thicket {

class Joystick;

class PlayerCtrl final : public CharacterCtrler {
public:
    using CharacterCtrler::Move;

    void SetCharacter(Character& fighter) override;
    void Move() override;
    void LookDirection() override {}
    void NormalAttack() override;
    void ThrowAttack() override;
    void SpecialSkill() override;

    // The place of the nearest living enemy that the player can see within the range.
    std::optional<Vector3> FindNearstTarget(float range) const;

    Joystick* joystick = nullptr;

private:
    void OnFrame() override;

    void HandleMoveStick();
    void HandleAttackStick(JoystickType stick, AttackType attack, InputEvent& touch);
    bool IsAimClear(AttackType attack) const;
    void Aim(AttackType attack, Vector3 direction);
    void HoldBack(AttackType aimLine);
    void Release(AttackType attack, Vector3 direction, InputEvent touch);
    void AttackNearest(AttackType attack);
    void ShootClickAttack2(Vector3 nearPos);

    bool _isAttackInput = false;  // A release would attack. One flag serves both sticks.
    InputEvent _touchA = InputEvent::None;
    InputEvent _touchB = InputEvent::None;
};

}  // namespace thicket
