/*
 * Answers touch queries by asking the input and interface services anew on each call, with no
 * state kept here.
 */
#include "core/input_wrapper.h"

#include "platform/services/log.h"

namespace thicket::InputWrapper {

Touch GetFirstTouch() {
    // Calling front() on an empty list is undefined, so the check has to come first.
    if (IsTouched()) return Input::Touches().front();
    Log::Info("TOUCH NULL");
    return {};
}

bool IsTouchPhase(const Touch& touch, TouchPhase phase) {
    return touch.phase == phase;
}

int GetTouchCount() {
    return static_cast<int>(Input::Touches().size());
}

bool IsTouched() {
    return !Input::Touches().empty();
}

std::vector<Touch> GetCurrentTouchList() {
    return Input::Touches();
}

std::vector<SceneObject*> GetRayCastHits(const Touch& touch) {
    return Interface::ElementsAt(touch.position);
}

bool IsUITouch(const Touch& touch) {
    return !GetRayCastHits(touch).empty();
}

}  // namespace thicket::InputWrapper
