// Elements that show when they are pressed or switched off, and the plain button.
#pragma once

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class Brush;
class Graphic;
class Image;
class Sprite;

// The state's colour tints the image on top of the image's own colour. Everything in the element's tree is
// squashed while it is pressed and greyed while it is switched off.
class Selectable : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsPressed() const { return _isPressed && interactable; }

    // Called by the canvas for each graphic in the element's tree.
    void Style(const Graphic& graphic, Brush& brush) const;

    bool interactable = true;
    Image* image = nullptr;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.55f, 0.55f, 0.55f, 1};
    const Sprite* disabledSprite = nullptr;  // For an image whose colours no tint can turn grey.
    float pressedScale = 0.94f;

private:
    bool _isPressed = false;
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
