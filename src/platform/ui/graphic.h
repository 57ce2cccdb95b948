// What an interface element shows within its UiRect.
#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class Brush;
class UiRect;

class Graphic : public Component {
public:
    UiRect& GetRect() const;

    virtual void Paint(const Brush& brush) const = 0;

    Color color;

    // A touch goes to the topmost graphic under it that takes touches, and from there up the tree to the
    // first object that handles the event.
    bool takesTouches = false;
};

}  // namespace thicket
