// The arena of a match, built from a map file: ground, obstacles, bushes, scenery, paths and the minimap.
#pragma once

#include <string_view>
#include <vector>

#include "platform/color.h"

namespace thicket {

class SceneObject;

// What the rest of the match scene is wired to.
struct Terrain {
    int width = 0;  // The arena is a square of this many cells, centred on the origin.
    int enemyCount = 0;
    int firstCallCount = 0;
    Color sky;
    std::vector<SceneObject*> spawnPoints;
    std::vector<SceneObject*> patrolPoints;
    std::vector<SceneObject*> zonePoints;
    std::vector<SceneObject*> bushes;  // Each at the centre of a rectangular patch, with its trigger.
};

// Reads "maps/<name>.map". The scene must still be being wired, so that the paths are baked after it.
Terrain BuildTerrain(SceneObject& scene, std::string_view mapName);

// The circle under the closing zone. Once the zone's scale is `mapWidth`, its ring lies as many world units
// from the centre as the circle's own scale says.
SceneObject& AddZoneCircle(SceneObject& zone, int mapWidth);

}  // namespace thicket
