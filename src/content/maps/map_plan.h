// What a map file says. Its format is described in assets/maps/README.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/cell_grid.h"
#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

enum class CellKind { Ground, Path, Pool, Bridge, Bush, Low, Middle, High };

// What a symbol of the grid stands for.
struct MapSymbol {
    CellKind kind = CellKind::Ground;
    std::vector<std::string> models;  // One of them is picked for each prop.
    int size = 1;                     // A prop covers this many cells each way.
    bool isWild = false;              // Each prop gets a turn, height and tone of its own.
};

// Where things that are only there to be seen can be strewn.
enum class Habitat { Ground, Path, Pool, Verge, Beyond };

struct Scatter {
    Habitat habitat = Habitat::Ground;
    float chance = 0;
    std::vector<std::string> models;
};

struct MapPalette {
    Color sky, ground, patch, path, pathEdge, shore, bank, foam, shallows, pool;
    Color shade, beyond;  // These two multiply the others.
    Color chartGround, chartPath, chartPool, chartBush, chartCover, chartWall;
};

struct MapPlan {
    static constexpr char kSpawnPoint = 'S';
    static constexpr char kPatrolPoint = 'P';
    static constexpr char kZonePoint = 'Z';

    int Width() const { return grid.Area().columns; }
    CellBlock Arena() const { return grid.Area(); }
    CellBlock Landscape() const;  // The arena and all that the camera can see from inside it.

    // Beyond the arena there is plain ground, and the water that touches the edge runs on.
    CellKind KindAt(Cell cell) const;
    bool IsWater(Cell cell) const;
    std::vector<CellBlock> BlocksOf(CellKind kind, int longestSide = std::numeric_limits<int>::max()) const;

    Rect Bounds(CellBlock block) const;  // In the world's x and z.
    Vector3 Center(CellBlock block) const { return AtHeight(Bounds(block).Center(), 0); }

    int enemyCount = 0;
    int firstCallCount = 0;
    MapPalette palette;
    std::map<char, MapSymbol> symbols;
    std::vector<std::string> edgeModels;
    std::vector<std::string> cornerModels;
    std::vector<Scatter> scatters;
    CellGrid<char> grid;
};

MapPlan ReadMapPlan(std::string_view mapName);

}  // namespace thicket
