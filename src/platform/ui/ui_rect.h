// The rectangle of an interface element, anchored to that of its parent, in canvas units with y up.
// The object's local position is its pivot, so moving the object moves the element.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class UiRect final : public Component {
public:
    // Anchors and pivot are shares of the parent's and of its own rectangle; all start in the middle.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The size beyond what the anchors span: the whole size when they meet in a point.
    void SetSize(Vector2 size);

    Rect LocalRect() const;  // Around the pivot.
    Vector2 Size() const { return LocalRect().Size(); }
    Rect ScreenRect() const;
};

}  // namespace thicket
