// A button that also tints the graphics on it while it is pressed. It fires whether or not it is
// interactable.
#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace thicket {

class CustomButton final : public Selectable {
public:
    using ButtonClickedEvent = Event<>;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Set by the scene.
    std::vector<Graphic*> underGraphics;
    ButtonClickedEvent onClick;

private:
    void OnStart() override;

    std::vector<Color> _graphicsBaseColor;
};

}  // namespace thicket
