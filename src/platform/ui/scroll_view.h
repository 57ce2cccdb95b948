// A window on larger content, which the finger drags and which glides on after the release.
// What lies outside the view's rectangle is neither drawn nor touched.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class UiRect;

class ScrollView final : public Component, public DragHandler {
public:
    void OnGrab() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Stop();  // It stands still, and no longer follows the finger that holds it.

    // The latest finger has scrolled it or caught it in a glide, and so has not tapped what lay under it.
    bool HasScrolledSinceGrab() const { return _hasScrolledSinceGrab; }

    // A child. Both have their pivot at the top left, so local position zero is the start.
    UiRect* content = nullptr;
    bool isHorizontal = false;
    Vector2 velocity;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    Vector2 Axis() const;
    Vector2 HiddenSize() const;
    void MoveContent(Vector2 offset);

    Vector2 _draggedThisFrame;
    bool _isDragged = false;
    bool _hasScrolledSinceGrab = false;
};

}  // namespace thicket
