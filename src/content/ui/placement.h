// Where an element lies within its parent, in screen units with y up.
// An element's object always stands at the element's middle.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

Vector2 ShareOf(Anchor anchor);  // (0, 0) is bottom left, (1, 1) top right.

struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct Placement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 position;
    Vector2 size;
};

// That corner or side of the element lies `offset` from the same one of its parent.
Placement At(Anchor anchor, Vector2 offset, Vector2 size);
Placement Sized(Vector2 size);  // In the middle, or wherever a layout group puts it.

Placement Stretch(float margin = 0);
Placement Stretch(Margins margins);
Placement Between(Vector2 minShare, Vector2 maxShare, Margins margins = {});  // Over a part of the parent.

// A strip of the parent's whole width, at its top, middle or bottom.
Placement Across(Anchor anchor, float offsetY, float height, float sideMargin = 0);

// Lets an object, or any component on it, be named as a parent.
class UiParent {
public:
    UiParent(SceneObject& object) : _object(&object) {}
    UiParent(const Component& component) : _object(&component.Object()) {}

    SceneObject* operator->() const { return _object; }

private:
    SceneObject* _object;
};

// An element that shows nothing yet.
SceneObject& AddElement(UiParent parent, std::string name, const Placement& placement = Stretch());

// Makes an element of an object that is there already, such as a template's root.
UiRect& Place(SceneObject& object, const Placement& placement);

}  // namespace thicket
