// A window on larger content, which the finger drags and which glides on after the release.
// What lies outside the view's rectangle is neither drawn nor touched.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class UiRect;

class ScrollView final : public Component, public DragHandler {
public:
    // A child. Both have their pivot at the top left, so local position zero is the start.
    UiRect* content = nullptr;
    bool isHorizontal = false;
    Vector2 velocity;
};

}  // namespace thicket
