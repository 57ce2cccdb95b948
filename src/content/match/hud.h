// What a match shows over the arena: its two buttons, the score, the minimap, the kill feed and the
// countdown.
#pragma once

namespace thicket {

class CharacterSpawnController;
class GameScene;
class SceneObject;

// The game's cameras must be there already.
void AddHud(SceneObject& canvas, GameScene& game, CharacterSpawnController& spawner);

}  // namespace thicket
