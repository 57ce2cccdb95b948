// The move stick, the two attack sticks and the skill button, with the keys that stand in for fingers on
// them.
#pragma once

namespace thicket {

class Joystick;
class SceneObject;

Joystick& AddTouchControls(SceneObject& canvas);

}  // namespace thicket
