// The fighters as the lobby shows them, close up.
#pragma once

#include <vector>

#include "lobby/main_menu_scene.h"
#include "platform/scene/template.h"

namespace thicket {

// One for each fighter, named like "CH_Als_Motion". A copy faces +z and has an Animator in its tree.
std::vector<Template<SceneObject>> LobbyModels();

// One for each fighter, named like "AlsAnimator".
std::vector<NamedAnimations> LobbyAnimations();

}  // namespace thicket
