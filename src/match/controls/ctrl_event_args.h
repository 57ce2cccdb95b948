// One event of a stick, and also a stick's present state with the one before it.
#pragma once

#include <string>

#include "core/enums.h"
#include "platform/math.h"

namespace thicket {

struct CtrlEventArgs {
    static constexpr int kMoveStick = -1;

    void Change(const CtrlEventArgs& newArgs);
    std::string ToString() const;

    Vector3 direction;  // On the ground, at most 1 long.
    Vector3 beforeDirection;
    TouchEvent eventType = TouchEvent::Up;
    bool isAble = false;  // Deflected, or just pressed.
    bool isBeforeAble = false;
    bool isTouch = false;
    bool isbeforeTouch = false;
    int num = kMoveStick;  // 0 is stick A, 1 stick B.
};

}  // namespace thicket
