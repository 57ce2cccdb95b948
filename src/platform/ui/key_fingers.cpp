/*
 * Turns keys into simulated touches, which the pointer router treats like real ones. In each frame
 * ReadKeys chooses whether to press, pull or lift. The stored landing point doubles as the sign
 * that the finger is down, and Report reads it, so Press sets it before reporting and Lift clears
 * it afterwards.
 */
#include "platform/ui/key_fingers.h"

#include <utility>

#include "platform/ui/pointer_router.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

bool IsWithin(const SceneObject* object, const SceneObject* tree) {
    while (object != nullptr && object != tree) object = object->Parent();
    return object != nullptr;
}

float Axis(Key negative, Key positive) {
    return static_cast<float>(Input::IsHeld(positive)) - static_cast<float>(Input::IsHeld(negative));
}

}  // namespace

void KeyFinger::Press() {
    const Vector2 center = Object().Get<UiRect>().ScreenRect().Center();
    const SceneObject* target = PointerRouter::PressTargetAt(center);
    // The target may lie inside this element or be an ancestor that takes presses for it. Anything
    // else covers the element, and the finger stays up. A null target fails both tests.
    if (!IsWithin(target, &Object()) && !IsWithin(&Object(), target)) return;
    _landing = center;
    _offset = {};
    Report(TouchPhase::Began);
}

void KeyFinger::Pull(Vector2 offset) {
    // The offset is the whole way from the landing point, not a step since the last frame.
    _offset = offset;
    Report(TouchPhase::Moved);
}

void KeyFinger::Lift(TouchPhase phase) {
    if (IsDown()) Report(phase);
    _landing.reset();
}

void KeyFinger::OnDisable() {
    Listed::OnDisable();
    Lift(TouchPhase::Canceled);
}

void KeyFinger::Report(TouchPhase phase) const {
    // Far below the numbers that a screen or a mouse gives its fingers.
    constexpr int kFirstFingerId = -1000;
    PerRun<PointerRouter>().Simulate(
        {.fingerId = kFirstFingerId - InstanceId(), .position = *_landing + _offset, .phase = phase});
}

void KeyStick::ReadKeys() {
    if (!Input::IsHeld(Key::W) && !Input::IsHeld(Key::A) && !Input::IsHeld(Key::S) &&
        !Input::IsHeld(Key::D)) {
        Lift();
    } else if (IsDown()) {
        // W with D gives (1, 1), normalized to about (0.71, 0.71), so a diagonal pulls no farther
        // than a straight direction.
        Pull(Normalized(Vector2(Axis(Key::A, Key::D), Axis(Key::S, Key::W))) * _travel);
    } else {
        Press();
    }
}

void KeyTap::ReadKeys() {
    // A press that comes while the finger is down is remembered, because the lift takes up this
    // frame; the new tap starts in the next one.
    _isTapOwed = _isTapOwed || Input::WasPressed(_key);
    if (IsDown()) {
        Lift();
    } else if (std::exchange(_isTapOwed, false)) {
        Press();
    }
}

}  // namespace thicket
