/*
 * Turns anchors, offsets and margins into the anchors, middle position and size that a UiRect
 * takes. Stretch goes through Between, Sized through At, and Place writes the result to the
 * object.
 */
#include "content/ui/placement.h"

namespace thicket {

// The enum runs in rows of three from the bottom. Right is 5, so column 2 and row 1 give (1, 0.5).
Vector2 ShareOf(Anchor anchor) {
    const int number = static_cast<int>(anchor);
    return Vector2(number % 3, number / 3) / 2.0f;
}

// The position is that of the middle, so the offset is moved by half the size away from the
// anchored side. TopRight with offset (16, 20) and size (72, 74) gives (-20, -17).
Placement At(Anchor anchor, Vector2 offset, Vector2 size) {
    const Vector2 share = ShareOf(anchor);
    return {share, share, offset + (0.5f - share) * size, size};
}

Placement Sized(Vector2 size) {
    return At(Anchor::Center, {}, size);
}

Placement Stretch(float margin) {
    return Stretch(Margins{margin, margin, margin, margin});
}

Placement Stretch(Margins margins) {
    return Between({0, 0}, {1, 1}, margins);
}

// The size is relative to the anchored area, hence negative for positive margins. Left 24, bottom
// 14, right 24 and top 7 give size (-48, -21) and position (0, 3.5).
Placement Between(Vector2 minShare, Vector2 maxShare, Margins margins) {
    const Vector2 low(margins.left, margins.bottom);
    const Vector2 high(margins.right, margins.top);
    return {minShare, maxShare, (low - high) / 2.0f, -(low + high)};
}

// Only the anchor's row counts, so TopLeft and Top give the same strip.
Placement Across(Anchor anchor, float offsetY, float height, float sideMargin) {
    const float share = ShareOf(anchor).y;
    return {{0, share}, {1, share}, {0, offsetY + (0.5f - share) * height}, {-2 * sideMargin, height}};
}

SceneObject& AddElement(UiParent parent, std::string name, const Placement& placement) {
    return Place(parent->AddChild(std::move(name)), placement).Object();
}

UiRect& Place(SceneObject& object, const Placement& placement) {
    // Reuses a rect that is there already, so an object can be placed again.
    UiRect* existing = object.Find<UiRect>();
    UiRect& rect = existing != nullptr ? *existing : object.Add<UiRect>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetSize(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

}  // namespace thicket
