// The scene of a match, on any of the maps.
#pragma once

#include <string_view>

namespace thicket {

class SceneObject;

void BuildMatchScene(SceneObject& scene, std::string_view mapName);

}  // namespace thicket
