// The frame that all popups share: a dimmer that blocks touches, a panel, a title and a close button.
#pragma once

#include <string>

#include "content/ui/buttons.h"

namespace thicket {

struct PopupFrame {
    SceneObject& root;  // Covers the screen, and starts hidden. The popup's component goes here.
    SceneObject& body;  // What the panel leaves under the title: 48 narrower and 104 lower.
    Text& title;
    Button& close;  // Named "Close".
};

// The yellow plate with a title. Gives the label.
Text& AddBanner(UiParent parent, const Placement& placement, const Wording& title, float textSize);

// A panel of up to 900 by 640 fits every screen. Later popups of a canvas lie over earlier ones.
PopupFrame AddPopupFrame(UiParent canvas, std::string name, const Wording& title, Vector2 size);

// Puts a popup's component on the frame and binds the close button to it.
template <class Popup>
Popup& AddPopup(const PopupFrame& frame) {
    Popup& popup = frame.root.Add<Popup>();
    frame.close.onClick.Add([&popup] { popup.OnTouchCloseButton(); });
    return popup;
}

}  // namespace thicket
