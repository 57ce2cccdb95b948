// Questions about the fingers that are on the screen in this frame.
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/interface.h"

namespace thicket::InputWrapper {

// Without a finger it logs that and gives a touch that is all zero.
Touch GetFirstTouch();
bool IsTouchPhase(const Touch& touch, TouchPhase phase);

int GetTouchCount();
bool IsTouched();
std::vector<Touch> GetCurrentTouchList();

// The interface elements under the touch, the topmost first, and whether there are any.
std::vector<SceneObject*> GetRayCastHits(const Touch& touch);
bool IsUITouch(const Touch& touch);

}  // namespace thicket::InputWrapper
