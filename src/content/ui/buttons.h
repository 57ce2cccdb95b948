// Buttons in the game's look.
#pragma once

#include <functional>
#include <string>

#include "content/ui/labels.h"
#include "lobby/widgets/custom_button.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace thicket {

enum class ButtonColor { Green, Orange, Blue, Red, Yellow, Violet, Plum, Grey };

const Sprite* SpriteOf(ButtonColor color);

// With neither text nor icon it is a blank face, to be filled with children.
struct ButtonLook {
    ButtonColor color = ButtonColor::Green;
    Wording text;
    std::string icon;
    float textSize = 30;
    bool isStacked = false;  // The icon stands over the text, not before it.
};

Button& AddButton(UiParent parent, std::string name, const Placement& placement, const ButtonLook& look,
                  std::function<void()> onClick = {});

// Its icon and text darken with it. It fires even when it is switched off, so use it only where it never is.
CustomButton& AddCustomButton(UiParent parent, std::string name, const Placement& placement,
                              const ButtonLook& look, std::function<void()> onClick = {});

// Makes a button of any picture or panel, such as a tile.
Button& MakeButton(Image& face, std::function<void()> onClick = {});

// Throws for a button whose look had none.
Text& LabelOf(const Selectable& button);

}  // namespace thicket
