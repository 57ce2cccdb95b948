// The opening of a chest, which the main menu and the shop share.
#pragma once

#include "core/sprite_storage.h"
#include "lobby/chests/chest_manager.h"

namespace thicket {

// Adds the manager and its popup "ChestReward", which hides the whole screen.
ChestManager& AddChestOpening(SceneObject& canvas, SpriteStorage& sprites);

}  // namespace thicket
