// The panel at the end of a match.
#pragma once

namespace thicket {

class GameOverPopup;
class SceneObject;

GameOverPopup& AddResultScreen(SceneObject& canvas);

}  // namespace thicket
