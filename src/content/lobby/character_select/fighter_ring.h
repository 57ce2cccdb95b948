// The roster in the clearing: a stump in the light, the fighters round it, and the list that turns them.
#pragma once

namespace thicket {

class CharacterSelectScene;
class SceneObject;

constexpr float kRingSpacing = 280;  // From fighter to fighter, in screen units, whatever the window's shape.

// The list takes every drag that nothing added to the canvas later takes.
void AddFighterRing(SceneObject& scene, SceneObject& canvas, CharacterSelectScene& screen);

}  // namespace thicket
