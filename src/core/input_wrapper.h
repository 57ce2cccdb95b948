// Questions about the fingers that are on the screen in this frame.
#pragma once

#include <vector>

#include "platform/input/input.h"

namespace thicket::InputWrapper {

// Without a finger it logs that and gives a touch that is all zero.
Touch GetFirstTouch();
bool IsTouchPhase(const Touch& touch, TouchPhase phase);

int GetTouchCount();
bool IsTouched();
std::vector<Touch> GetCurrentTouchList();

}  // namespace thicket::InputWrapper
