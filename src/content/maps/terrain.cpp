/*
 * Builds what a match is played on, as children of one scene object, from a map plan. Props come
 * first, because placing them fills in the shade that the ground is then given. High obstacles get
 * their colliders along with their meshes; the lower kinds get theirs in a later step of their
 * own, followed by the navigation mesh. The points and bushes are handed back for the caller to
 * wire up.
 */
#include "content/maps/terrain.h"

#include "content/maps/ground.h"
#include "content/maps/mesh_chunks.h"
#include "content/maps/minimap_chart.h"
#include "content/maps/prop_placer.h"
#include "content/maps/scenery.h"
#include "core/enums.h"
#include "platform/navigation/navigation_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kColliderBottom = -1;
constexpr float kLowTop = 0.4f;
constexpr float kMiddleTop = 1.1f;
constexpr float kBushTop = 1.5f;

// Above the props' own tops: the camera's ray aims at the player's head, and the feet are hidden sooner.
constexpr float kHighTop = 2.9f;

constexpr int kLongestFadingPiece = 3;
constexpr int kEdgeThickness = 4;
constexpr float kPathClearance = 0.5f;

// Holds the plan by reference, so the plan must outlive the builder. The placer is shared by all
// the steps, and gathers the shade as they place props. Build is meant to run once, since each run
// adds its objects anew.
class TerrainBuilder {
public:
    TerrainBuilder(SceneObject& root, const MapPlan& plan) : _root(root), _plan(plan), _placer(plan) {}

    Terrain Build() {
        AddProps();
        AddGround(_root, _plan, _placer.Shade());
        AddMinimapChart(_root, _plan);
        AddEdge();
        AddObstacles();
        return {.width = _plan.Width(),
                .enemyCount = _plan.enemyCount,
                .firstCallCount = _plan.firstCallCount,
                .sky = _plan.palette.sky,
                .spawnPoints = AddPoints(MapPlan::kSpawnPoint, "SpawnPoint"),
                .patrolPoints = AddPoints(MapPlan::kPatrolPoint, "PatrolPoint"),
                .zonePoints = AddPoints(MapPlan::kZonePoint, "ZonePoint"),
                .bushes = AddBushes()};
    }

private:
    // Merges neighbouring cells that bear the symbol into rectangles within the area, with no side
    // above longestSide. A limit of 1 gives each cell a block of its own, which AddPoints relies
    // on.
    std::vector<CellBlock> BlocksOf(char symbol, CellBlock area, int longestSide) const {
        return MergeCells(
            area, [&](Cell cell) { return _plan.grid[cell] == symbol; }, longestSide);
    }

    BoxCollider& AddBox(SceneObject& parent, std::string name, CellBlock block, Layer layer,
                        float top) const {
        SceneObject& box = parent.AddChild(std::move(name), _plan.Center(block));
        box.SetLayer(layer);
        // The box reaches from kColliderBottom up to top, and its centre is halfway between. A top
        // of 0.4 gives a height of 1.4 and a centre at -0.3.
        return box.Add<BoxCollider>(AtHeight(_plan.Bounds(block).Size(), top - kColliderBottom),
                                    kUp * (top + kColliderBottom) / 2.0f);
    }

    void AddProps() {
        MeshChunks chunks;
        for (const auto& [symbol, prop] : _plan.symbols) {
            if (prop.models.empty()) continue;
            // High props skip the shared chunks, since a piece of a chunk could not be faded by
            // itself.
            if (prop.kind == CellKind::High) {
                AddHighObstacles(symbol, prop.size);
                continue;
            }
            for (const CellBlock& block : BlocksOf(symbol, _plan.Arena(), prop.size)) {
                _placer.PlaceSymbol(chunks.At(_plan.Center(block)), block);
            }
        }
        PlaceScenery(_plan, _placer, chunks);
        chunks.AddTo(_root.AddChild("Props"));
    }

    // Each piece has a mesh of its own above its collider, so that it can be faded alone.
    void AddHighObstacles(char symbol, int propSize) {
        // Rounded down to a multiple of the prop's size, so that a piece is cut into whole props:
        // size 2 gives 2, while 1 and 3 give 3. The size must be from 1 to 3, as a larger one
        // would give 0.
        const int longestSide = kLongestFadingPiece / propSize * propSize;
        for (const CellBlock& piece : BlocksOf(symbol, _plan.Arena(), longestSide)) {
            auto mesh = std::make_shared<Mesh>();
            for (const CellBlock& block : BlocksOf(symbol, piece, propSize)) {
                _placer.PlaceSymbol(*mesh, block);
            }
            SceneObject& obstacle = _root.AddChild("HighObstacle");
            obstacle.Add<MeshRenderer>(std::move(mesh));
            AddBox(obstacle, "Collider", piece, Layer::Obstacle_High, kHighTop);
        }
    }

    // Walls in the arena with four strips that lie just outside it. Each runs the full length,
    // corners included, so they overlap there and leave no gap. For a width of 20, a strip is 28
    // cells long and goes from cell -4 to cell 23.
    void AddEdge() {
        const int width = _plan.Width();
        const int length = width + 2 * kEdgeThickness;
        const Cell corner{-kEdgeThickness, -kEdgeThickness};
        SceneObject& edge = _root.AddChild("Edge");
        for (const CellBlock& side :
             {CellBlock{corner, length, kEdgeThickness}, CellBlock{corner, kEdgeThickness, length},
              CellBlock{{corner.x, width}, length, kEdgeThickness},
              CellBlock{{width, corner.z}, kEdgeThickness, length}}) {
            AddBox(edge, "Side", side, Layer::Obstacle_High, kHighTop);
        }
    }

    void AddObstacles() {
        SceneObject& obstacles = _root.AddChild("Obstacles");
        const auto addAll = [&](CellKind kind, const char* name, Layer layer, float top) {
            for (const CellBlock& block : _plan.BlocksOf(kind)) AddBox(obstacles, name, block, layer, top);
        };
        addAll(CellKind::Middle, "MiddleObstacle", Layer::Obstacle_Middle, kMiddleTop);
        addAll(CellKind::Low, "LowObstacle", Layer::Obstacle_Low, kLowTop);
        // A pool stops whatever a low obstacle stops, as both share a layer and a top.
        addAll(CellKind::Pool, "Pool", Layer::Obstacle_Low, kLowTop);
        // Bushes are not among these layers, so paths may lead through them. A kind of obstacle on
        // a new layer has to be added here to be walked round.
        _root.Add<NavigationMesh>(
            _plan.Bounds(_plan.Arena()),
            LayerMask::Of(Layer::Obstacle_High, Layer::Obstacle_Middle, Layer::Obstacle_Low), kPathClearance);
    }

    std::vector<SceneObject*> AddPoints(char symbol, const std::string& name) {
        std::vector<SceneObject*> points;
        for (const CellBlock& cell : BlocksOf(symbol, _plan.Arena(), 1)) {
            points.push_back(&_root.AddChild(name, _plan.Center(cell)));
        }
        return points;
    }

    // Each patch becomes a trigger directly under the root, not one of the obstacles. The objects
    // returned carry only the collider so far; the match scene adds the bush's behaviour to them.
    std::vector<SceneObject*> AddBushes() {
        std::vector<SceneObject*> bushes;
        for (const CellBlock& patch : _plan.BlocksOf(CellKind::Bush)) {
            BoxCollider& trigger = AddBox(_root, "Bush", patch, Layer::Bush, kBushTop);
            trigger.MakeTrigger(LayerMask::Of(Layer::ObstacleCollision));
            bushes.push_back(&trigger.Object());
        }
        return bushes;
    }

    SceneObject& _root;
    const MapPlan& _plan;
    PropPlacer _placer;
};

}  // namespace

Terrain BuildTerrain(SceneObject& scene, std::string_view mapName) {
    // The plan lives only as long as this call, so the Terrain returned holds its own numbers and
    // colour, and pointers to scene objects, but nothing that points into the plan.
    const MapPlan plan = ReadMapPlan(mapName);
    return TerrainBuilder(scene.AddChild("Terrain"), plan).Build();
}

}  // namespace thicket
