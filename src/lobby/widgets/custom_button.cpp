#include "lobby/widgets/custom_button.h"

#include "platform/ui/graphic.h"

namespace thicket {

void CustomButton::OnStart() {
    for (const Graphic* graphic : underGraphics) _graphicsBaseColor.push_back(graphic->color);
}

// Both go by the remembered colours, so that a press before the button has started tints nothing for good.
void CustomButton::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    for (std::size_t i = 0; i < _graphicsBaseColor.size(); ++i) underGraphics[i]->color = pressedColor;
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    for (std::size_t i = 0; i < _graphicsBaseColor.size(); ++i) {
        underGraphics[i]->color = _graphicsBaseColor[i];
    }
}

void CustomButton::OnPointerClick(const PointerEvent& /*event*/) {
    onClick.Raise();
}

}  // namespace thicket
