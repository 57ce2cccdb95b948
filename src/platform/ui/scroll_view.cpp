#include "platform/ui/scroll_view.h"

#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "platform/scene/scene_object.h"
#include "platform/services/time.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kFriction = 3.5f;     // The glide slows by this power of e each second.
constexpr float kRestingSpeed = 8;    // Units a second.
constexpr float kSpeedTracking = 15;  // How quickly the velocity follows the finger's.
constexpr float kWheelStep = 90;      // Units a notch.
constexpr float kCatchSpeed = 150;    // A slower glide looks like rest to a finger that lands on it.
constexpr float kLeastShareAlong = 0.5f;

}  // namespace

void ScrollView::OnGrab() {
    _hasScrolledSinceGrab = Length(velocity) > kCatchSpeed;
    velocity = {};
}

// A finger that sets off across the axis is carrying something out of the list, not scrolling it.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = std::abs(Dot(Normalized(event.delta), Axis())) >= kLeastShareAlong;
    if (_isDragged && Dot(HiddenSize(), Axis()) > 0) _hasScrolledSinceGrab = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged) return;
    _draggedThisFrame += event.delta * Axis();
    MoveContent(event.delta);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragged = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const float forward = (event.scrollDelta.x - event.scrollDelta.y) * kWheelStep;
    velocity = {};
    MoveContent({-forward, forward});
}

void ScrollView::Stop() {
    _isDragged = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::Delta();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (_isDragged) {
        if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, kSpeedTracking * seconds);
        return;
    }
    velocity *= Length(velocity) < kRestingSpeed ? 0 : std::exp(-kFriction * seconds);
    MoveContent(velocity * seconds);
}

void ScrollView::OnDisable() {
    velocity = {};
}

Vector2 ScrollView::Axis() const {
    return isHorizontal ? Vector2(1, 0) : Vector2(0, 1);
}

Vector2 ScrollView::HiddenSize() const {
    return glm::max(content->Size() - Object().Get<UiRect>().Size(), 0.0f);
}

// Also brings content that has shrunk back into the view.
void ScrollView::MoveContent(Vector2 offset) {
    const Vector2 hidden = HiddenSize();
    const Vector3 position = content->Object().LocalPosition();
    const Vector2 wanted = Vector2(position) + offset * Axis();
    const Vector2 allowed = glm::clamp(wanted, {-hidden.x, 0}, {0, hidden.y});
    if (allowed != wanted) velocity = {};
    content->Object().SetLocalPosition({allowed, position.z});
}

}  // namespace thicket
