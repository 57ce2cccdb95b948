/*
 * Keeps an element's rectangle in step with its parent's by turning anchors, pivot and size into
 * points and rectangles in local space. The setters for anchors, pivot and size go through
 * Reframe, which moves the object along with its anchor point and then passes the change of
 * rectangle down to the children. Positions live only in the scene objects, so each change has to
 * reach them as a shift.
 */
#include "platform/ui/ui_rect.h"

#include <glm/common.hpp>
#include <utility>

#include "platform/format.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace thicket {

// A parent from -50 to 150 with anchors 0.25 and 0.75 and a pivot of 0.5 gives -50 + 200 * 0.5 =
// 50.
Vector2 UiRect::Frame::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect UiRect::Frame::RectIn(const Rect& parent) const {
    const Vector2 whole = parent.Size() * (anchorMax - anchorMin) + size;
    return {-whole * pivot, whole * (1.0f - pivot)};
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    Reframe({min, max, _frame.pivot, _frame.size});
}

void UiRect::SetPivot(Vector2 pivot) {
    Reframe({_frame.anchorMin, _frame.anchorMax, pivot, _frame.size});
}

void UiRect::SetSize(Vector2 size) {
    Reframe({_frame.anchorMin, _frame.anchorMax, _frame.pivot, size});
}

void UiRect::SetWholeSize(Vector2 size) {
    SetSize(size - ParentRect().Size() * (_frame.anchorMax - _frame.anchorMin));
}

Vector2 UiRect::AnchoredPosition() const {
    return Vector2(Object().LocalPosition()) - _frame.AnchorPointIn(ParentRect());
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({_frame.AnchorPointIn(ParentRect()) + position, Object().LocalPosition().z});
}

Rect UiRect::LocalRect() const {
    // Anchors that meet span nothing, so the parent's rectangle cannot matter and the climb
    // through the ancestors stops here.
    return _frame.RectIn(_frame.anchorMin == _frame.anchorMax ? Rect{} : ParentRect());
}

Rect UiRect::ScreenRect() const {
    const Canvas* canvas = Object().FindInParents<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->ScreenCamera() : nullptr;
    if (camera == nullptr) throw std::logic_error(Format("\"{}\" is on no screen canvas", Object().Name()));
    const Rect local = LocalRect();
    const Vector2 first(camera->WorldToScreen(Object().ToWorld({local.min, 0})));
    const Vector2 second(camera->WorldToScreen(Object().ToWorld({local.max, 0})));
    // A flip on the way to the screen can swap the corners.
    return {glm::min(first, second), glm::max(first, second)};
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Object().Parent()->Find<UiRect>();
    return parent != nullptr ? parent->LocalRect() : Rect{};
}

void UiRect::Reframe(const Frame& frame) {
    if (frame == _frame) return;
    const Rect parent = ParentRect();
    const Frame old = std::exchange(_frame, frame);
    // The object moves by as much as its anchor point does, so AnchoredPosition reads the same
    // before and after.
    Shift(frame.AnchorPointIn(parent) - old.AnchorPointIn(parent));
    CarryChildren(old.RectIn(parent), frame.RectIn(parent));
}

void UiRect::Shift(Vector2 offset) {
    Object().SetLocalPosition(Object().LocalPosition() + Vector3(offset, 0));
}

// Children follow their anchors at once, so there is never a stale rectangle to read.
void UiRect::CarryChildren(const Rect& before, const Rect& after) {
    // An element whose anchors meet keeps its rectangle when the parent's changes, so the descent
    // ends with it.
    if (before == after) return;
    for (const auto& child : Object().Children()) {
        UiRect* rect = child->Find<UiRect>();
        if (rect == nullptr) continue;
        const Frame& frame = rect->_frame;
        rect->Shift(frame.AnchorPointIn(after) - frame.AnchorPointIn(before));
        rect->CarryChildren(frame.RectIn(before), frame.RectIn(after));
    }
}

}  // namespace thicket
