// The quests screen.
#pragma once

namespace thicket {

class SceneObject;

void BuildQuestScene(SceneObject& scene);

}  // namespace thicket
