// The game's scenes.
#pragma once

namespace thicket {

// Registers every scene under its build index and has the engine open the first.
void StartGame();

}  // namespace thicket
