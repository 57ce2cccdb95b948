// An attack stick: tapped, dragged to aim, or pulled back to the middle to call the attack off.
#pragma once

#include "match/controls/cool_timeable.h"
#include "match/controls/joystick_ctrl.h"

namespace thicket {

class Sprite;

class TapJoystick final : public JoystickCtrl, public ICoolTimeable {
public:
    TapJoystick() : JoystickCtrl(kMoveAmountAdjust) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void ChangeIconImage(const Sprite* sprite) const;

    bool interactive = true;

private:
    static constexpr float kMoveAmountAdjust = 25;

    void OnFrame() override;
    void EndTouch(TouchEvent how);  // Up attacks; Cancel calls the attack off.
    bool IsReady() const { return interactive && !IsCooling(); }

    bool _isFirstOut = false;  // The finger has left the dead zone during this touch.
};

}  // namespace thicket
