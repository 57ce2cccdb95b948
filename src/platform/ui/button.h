// Elements that show when they are pressed or switched off, and the plain button.
#pragma once

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class Image;

// The state's colour tints the image on top of the image's own colour.
class Selectable : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable = true;
    Image* image = nullptr;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 1};
};

class Button final : public Selectable {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Both only while it is interactable.
    Event<> onPress;
    Event<> onClick;
};

}  // namespace thicket
