/*
 * Routes each frame's touches, the real ones and then the simulated ones, to handlers on the
 * objects under them. A touch that begins stores a pointer under its finger id, with one target
 * for presses and one for drags. Later touches look that pointer up and move it, and the last one
 * removes it. The targets are chosen at the landing, so a drag stays with its object wherever the
 * finger goes.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/fault.h"
#include "platform/ui/interface.h"

namespace thicket {
namespace {

constexpr float kDragThreshold = 12;  // A thumb wobbles this far in a tap.

template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// Starts at the topmost element and climbs through its parents, so a label on a button leads to
// the button. An element that is merely behind the topmost one is not considered.
template <class Handler>
SceneObject* TargetAt(Vector2 screenPoint) {
    const std::vector<SceneObject*> elements = Interface::ElementsAt(screenPoint);
    SceneObject* object = elements.empty() ? nullptr : elements.front();
    while (object != nullptr && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

// An object that was hidden under the finger still hears of the release, or it would stay pressed for good.
template <class Handler, class... Args>
void Send(const Ref<SceneObject>& target, void (Handler::*handle)(const Args&...), const Args&... args) {
    if (!target) return;
    for (Handler* handler : HandlersOn<Handler>(*target)) RunGuarded([&] { (handler->*handle)(args...); });
}

}  // namespace

SceneObject* PointerRouter::PressTargetAt(Vector2 screenPoint) {
    return TargetAt<PressHandler>(screenPoint);
}

void PointerRouter::Dispatch() {
    for (const Touch& touch : Input::Touches()) RunGuarded([&] { Route(touch); });
    // The list is emptied before the routing starts, so a touch that a handler simulates meanwhile
    // waits for the next Dispatch.
    for (const Touch& touch : std::exchange(_simulated, {})) RunGuarded([&] { Route(touch); });
    RunGuarded(TurnWheel);
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    const auto found = _pointers.find(touch.fingerId);
    // A finger without a stored pointer has no landing to go with it, and is ignored.
    if (found == _pointers.end()) return;
    // The last touch moves the pointer too, so the way covered in the final frame still counts as
    // dragging.
    Move(found->second, touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // The pointer leaves the map before the handlers hear of the release, so this finger no
        // longer holds its objects while they run.
        Release(_pointers.extract(found).mapped(), touch);
    }
}

void PointerRouter::Press(const Touch& touch) {
    const Pointer pointer{.pressed = UnlessHeld(PressTargetAt(touch.position)),
                          .dragged = UnlessHeld(TargetAt<DragHandler>(touch.position)),
                          .lastReported = touch.position};
    // Stored only after both targets are chosen, or UnlessHeld would find them held by this very
    // finger.
    _pointers[touch.fingerId] = pointer;
    Send(pointer.dragged, &DragHandler::OnGrab);
    Send(pointer.pressed, &PressHandler::OnPointerDown, PointerEvent{touch.fingerId, touch.position});
}

void PointerRouter::Move(Pointer& pointer, const Touch& touch) {
    // Until a drag begins, lastReported stays at the landing point, so small steps add up. Three
    // moves of 5 in one direction give 5, 10 and 15; the third passes the threshold, and OnDrag
    // gets all 15.
    const PointerEvent event{touch.fingerId, touch.position, touch.position - pointer.lastReported};
    if (!pointer.dragged || !pointer.dragged->IsActiveInTree() || event.delta == Vector2()) return;
    if (!pointer.isDragging) {
        // With no tap to tell it from, as on a joystick, the first movement is a drag already.
        const bool isOwnPress = pointer.pressed == pointer.dragged;
        if (!isOwnPress && Length(event.delta) < kDragThreshold) return;
        // The drag takes the finger away from the pressed object, which hears of a release now.
        // Its target is emptied, so it gets no second release and no click later.
        if (!isOwnPress) Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, event);
    }
    pointer.lastReported = touch.position;
    Send(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Pointer& pointer, const Touch& touch) {
    const PointerEvent event{.fingerId = touch.fingerId,
                             .position = touch.position,
                             .delta = touch.delta,
                             .isCanceled = touch.phase == TouchPhase::Canceled};
    Send(pointer.pressed, &PressHandler::OnPointerUp, event);
    // Compares with what lies under the finger at the lift: one that has slid off gives a release
    // without a click, and one that has come back still clicks.
    if (!event.isCanceled && pointer.pressed == PressTargetAt(touch.position)) {
        Send(pointer.pressed, &PressHandler::OnPointerClick, event);
    }
    if (pointer.isDragging) Send(pointer.dragged, &DragHandler::OnEndDrag, event);
}

void PointerRouter::TurnWheel() {
    // The wheel belongs to no finger, so nothing is stored, and an object can be scrolled even
    // while a finger holds it.
    const Input::WheelTurn& wheel = Input::Wheel();
    if (wheel.notches == Vector2()) return;
    Send(TargetAt<DragHandler>(wheel.position), &DragHandler::OnScroll,
         PointerEvent{.position = wheel.position, .scrollDelta = wheel.notches});
}

// An object counts as held in either role, so a second finger gets no target there. Null gives
// null whichever way the search ends.
SceneObject* PointerRouter::UnlessHeld(SceneObject* object) const {
    const bool isHeld = std::ranges::any_of(_pointers, [object](const auto& entry) {
        return entry.second.pressed == object || entry.second.dragged == object;
    });
    return isHeld ? nullptr : object;
}

}  // namespace thicket
