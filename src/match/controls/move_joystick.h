// The stick that steers the fighter.
#pragma once

#include "match/controls/joystick_ctrl.h"

namespace thicket {

class MoveJoystick final : public JoystickCtrl {
public:
    MoveJoystick() : JoystickCtrl(kMoveAmountAdjust) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Vector3 BeforeVector;  // The direction before the last drag.

    // Set by the scene.
    bool chasingTouchPosition = true;

private:
    static constexpr float kMoveAmountAdjust = 50;
};

}  // namespace thicket
