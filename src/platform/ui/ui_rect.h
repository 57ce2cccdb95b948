// The rectangle of an interface element, anchored to that of its parent, in canvas units with y up.
// The object's local position is its pivot, so moving the object moves the element.
// A new one leaves its object where it stands, which need not be at its anchors.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class UiRect final : public Component {
public:
    // Anchors and pivot are shares of the parent's and of its own rectangle; all start in the middle.
    // Changing them keeps the anchored position.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    Vector2 Pivot() const { return _frame.pivot; }

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The size beyond what the anchors span: the whole size when they meet in a point.
    void SetSize(Vector2 size);
    void SetWholeSize(Vector2 size);  // Whatever the anchors span.

    Rect LocalRect() const;  // Around the pivot.
    Vector2 Size() const { return LocalRect().Size(); }
    Rect ScreenRect() const;  // Throws unless it lies in a screen canvas.

private:
    struct Frame {
        Vector2 AnchorPointIn(const Rect& parent) const;
        Rect RectIn(const Rect& parent) const;
        bool operator==(const Frame&) const = default;

        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 size;
    };

    Rect ParentRect() const;
    void Reframe(const Frame& frame);
    void Shift(Vector2 offset);
    void CarryChildren(const Rect& before, const Rect& after);

    Frame _frame;
};

}  // namespace thicket
