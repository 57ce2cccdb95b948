/*
 * Remembers a press from pointer down to pointer up and turns it, together with `interactable`,
 * into changes to the brush that a graphic is about to paint with.
 */
#include "platform/ui/button.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/brush.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket {

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = true;
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
}

void Selectable::Style(const Graphic& graphic, Brush& brush) const {
    const bool isFace = &graphic == image;
    if (IsPressed()) {
        brush.Squash(Object().ToWorld({Object().Get<UiRect>().LocalRect().Center(), 0}), pressedScale);
        if (isFace) brush.tint = pressedColor;
    } else if (!interactable) {
        if (isFace) brush.substitute = disabledSprite;
        // A face with a disabled sprite keeps its colours; a face without one is greyed like the
        // other graphics.
        if (brush.substitute == nullptr) brush.tint = disabledColor;
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    // Comes first, so that listeners to onPress already find the button pressed.
    Selectable::OnPointerDown(event);
    if (interactable) onPress.Raise();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) onClick.Raise();
}

}  // namespace thicket
