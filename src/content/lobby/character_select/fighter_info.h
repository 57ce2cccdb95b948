// The panels round the centred fighter: its name, stats, weapons and skill, its cards, and its two buttons.
#pragma once

namespace thicket {

class CharacterSelectScene;
class SceneObject;

void AddFighterInfo(SceneObject& canvas, CharacterSelectScene& screen);

}  // namespace thicket
