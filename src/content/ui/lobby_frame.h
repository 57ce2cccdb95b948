// What the lobby's screens share: the backdrop and the bar along the top.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/ui/buttons.h"

namespace thicket {

constexpr float kTopBarHeight = 96;
constexpr float kScreenMargin = 20;

// Leafy wallpaper over the whole screen, lit in the middle. Add it first.
void AddLobbyBackdrop(UiParent canvas, Color color = Palette::kPlum);

// An amount with its icon, about 180 by 48. Gives the label.
Text& AddCounter(UiParent parent, std::string name, const Placement& placement, std::string_view icon);

struct TopBar {
    SceneObject& bar;
    Text& gold;
    Text& gem;
};

// Its button is named "Home".
TopBar AddTopBar(UiParent canvas, const Wording& title, std::function<void()> onHome);

}  // namespace thicket
