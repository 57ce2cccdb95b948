// What a component implements to get the touches on its element. Every finger is followed on its own,
// and an element that one finger holds ignores the others.
#pragma once

#include "platform/math.h"

namespace thicket {

// In screen units.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;  // Since the last event.
    Vector2 scrollDelta;
    bool isCanceled = false;  // A release that the player did not make, as when the focus is lost.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}  // Wherever the finger lifts.

    // After the release, when the finger lifted on the element and no other object took it as a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnGrab() {}  // A finger has landed, and may or may not drag.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}  // Once the finger has gone a few units.
    virtual void OnDrag(const PointerEvent& /*event*/) {}       // In each frame in which it moved.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}
};

}  // namespace thicket
