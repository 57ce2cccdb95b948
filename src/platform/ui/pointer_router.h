// Follows each finger from the element it lands on to its release, and calls that element's handlers.
#pragma once

#include <map>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class PointerRouter {
public:
    // The object whose press handlers a finger would reach there.
    static SceneObject* PressTargetAt(Vector2 screenPoint);

    // A touch that no screen has felt; it is routed with the next real ones.
    void Simulate(const Touch& touch) { _simulated.push_back(touch); }

    void Dispatch();

private:
    struct Pointer {
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        Vector2 lastReported;
        bool isDragging = false;
    };

    void Route(const Touch& touch);
    void Press(const Touch& touch);
    static void Move(Pointer& pointer, const Touch& touch);
    static void Release(const Pointer& pointer, const Touch& touch);
    static void TurnWheel();
    SceneObject* UnlessHeld(SceneObject* object) const;

    std::map<int, Pointer> _pointers;
    std::vector<Touch> _simulated;
};

}  // namespace thicket
