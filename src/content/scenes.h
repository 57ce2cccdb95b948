// The game's scenes.
#pragma once

namespace thicket {

void RegisterScenes();  // Each under its build index.

// Registers them and has the engine open the first.
void StartGame();

}  // namespace thicket
