// What the lobby's screens share: the backdrop, the counters and the bar along the top.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/ui/buttons.h"
#include "content/ui/screen.h"
#include "lobby/lobby_screen.h"
#include "platform/type_name.h"

namespace thicket {

constexpr float kTopBarHeight = 96;
constexpr float kScreenMargin = 20;

// Leafy wallpaper over the whole screen, lit in the middle. Add it first.
void AddLobbyBackdrop(UiParent canvas, Color color = Palette::kPlum);

// An amount with its icon, about 180 by 48. Gives the label.
Text& AddCounter(UiParent parent, std::string name, const Placement& placement, std::string_view icon);

// A round badge, about 64 across. Gives its label, which is named "FighterLevel".
Text& AddLevelBadge(UiParent parent, const Placement& placement);

// It shows the screen's gold and gems. Its button is named "Home".
void AddTopBar(UiParent canvas, LobbyScreen& screen, const Wording& title, std::function<void()> onHome);

// Begins a screen's scene with its controller and the sprites that it looks up.
template <class Controller>
Controller& AddScreenController(SceneObject& scene) {
    SpriteStorage& sprites = AddSpriteStorage(scene);
    auto& controller = scene.AddChild(TypeName<Controller>()).template Add<Controller>();
    controller._spriteStorage = &sprites;
    return controller;
}

}  // namespace thicket
