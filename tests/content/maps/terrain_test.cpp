/*
 * Turns maps into terrain and asks the resulting scene what it holds by casting rays, searching
 * paths and counting triangles. Tests of the shipped maps get their terrain from the fixture's
 * constructor and run once per map name. The others put a few lines of text in place of
 * maps/test.map, restart, and then build the terrain, parse the plan, or do both and compare the
 * two cell by cell. The text has to be written first, since both steps find the map by name.
 */
#include "content/maps/terrain.h"

#include "content/maps/map_plan.h"
#include "content/maps/match_view.h"
#include "core/enums.h"
#include "platform/fault.h"
#include "platform/navigation/navigation_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::ThrowsMessage;

constexpr LayerMask kObstacles =
    LayerMask::Of(Layer::Obstacle_High, Layer::Obstacle_Middle, Layer::Obstacle_Low);

class TerrainTest : public EngineTest {
protected:
    void Build(std::string_view mapName) {
        SceneObject::Create("Match").BuildChild(
            "Scene", [&](SceneObject& scene) { terrain = BuildTerrain(scene, mapName); });
        engine->Frame(0.1f);
    }

    // Swaps the text before restarting, so the engine the test goes on with starts with the new
    // map. Call it before Build: the restart comes after the swap, and the scene is built in the
    // restarted engine.
    void WriteMap(std::string_view text) {
        ReplaceAsset("maps/test.map", text);
        Restart();
    }

    // Casts a ray from 10 units above the point down to the point itself and returns the first
    // collider met in the given layers, or null if there is none. For a point at height 0 it
    // covers heights 10 to 0.
    static Collider* ColliderAt(Vector3 point, LayerMask layers) {
        const auto hit = Physics::Raycast(point + 10.0f * kUp, -kUp, 10, layers);
        return hit ? hit->collider : nullptr;
    }

    Terrain terrain;
};

class ShippedMap : public TerrainTest, public testing::WithParamInterface<const char*> {
protected:
    ShippedMap() { Build(GetParam()); }
};

// Names each test after its map, so a failure shows "ice" instead of an index.
INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Values("forest", "ice", "desert"),
                         [](const auto& map) { return map.param; });

TEST_P(ShippedMap, EveryPointCanBeReachedFromEveryOther) {
    // Strictly more: with a first call of 4, four spawn points fail and five pass.
    ASSERT_GT(std::ssize(terrain.spawnPoints), terrain.firstCallCount);
    std::vector<Vector3> points;
    for (const auto& list : {terrain.spawnPoints, terrain.patrolPoints, terrain.zonePoints, terrain.bushes}) {
        for (const SceneObject* point : list) points.push_back(point->Position());
    }
    for (const Vector3& from : points) {
        for (const Vector3& to : points) {
            // A path that stops short of its goal fails here, because its last corner is compared
            // with the goal. Both directions of a pair are searched.
            ASSERT_THAT(NavigationMesh::Current()->FindPath(from, to).back(), IsNear(to, 0.3f));
        }
    }
}

TEST_P(ShippedMap, NoPassageIsNarrowerThanTwoCells) {
    const MapPlan plan = ReadMapPlan(GetParam());
    // Asks the built scene and not the plan's symbols, so blocks reaching one cell past the arena
    // can be judged too.
    const auto isOpen = [&](Cell cell) { return ColliderAt(plan.Center({cell}), kObstacles) == nullptr; };
    const auto isRoomy = [&](CellBlock block) { return std::ranges::all_of(block.Cells(), isOpen); };
    for (const Cell cell : plan.Arena().Cells()) {
        if (!isOpen(cell)) continue;
        const bool southWest = isRoomy({cell + Cell{-1, -1}, 2, 2});
        const bool southEast = isRoomy({cell + Cell{0, -1}, 2, 2});
        const bool northWest = isRoomy({cell + Cell{-1, 0}, 2, 2});
        const bool northEast = isRoomy({cell, 2, 2});
        // The four blocks are the 2x2 squares that contain this cell. It is pinched when none of
        // them is open, or when just two diagonal ones are, as two areas then meet in this single
        // cell. South-west and south-east open with both northern ones closed is fine, since
        // south-west then differs from north-east.
        const bool isPinched = southWest == northEast && southEast == northWest && !(southWest && southEast);
        EXPECT_FALSE(isPinched) << "at " << cell.x << ", " << cell.z;
    }
}

TEST_P(ShippedMap, TheEdgeIsClosedAllRound) {
    const float half = static_cast<float>(terrain.width) / 2;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vector3 way = Euler(0, static_cast<float>(degrees), 0) * kForward;
        // Dividing by the larger component moves the direction from a circle onto the square edge.
        // With a width of 40, 0 degrees gives (0, 0, 20) and 45 degrees gives the corner (20, 0,
        // 20).
        const Vector3 onEdge = way * half / std::max(std::abs(way.x), std::abs(way.z));
        for (const float beyond : {0.1f, 2.0f}) {
            ASSERT_TRUE(ColliderAt(onEdge + way * beyond, LayerMask::Of(Layer::Obstacle_High))) << degrees;
        }
    }
}

TEST_P(ShippedMap, NoViewGoesOverTheTriangleBudget) {
    engine->SetWindowPixels({160, 90});
    Window window({.isOffscreen = true});
    Renderer renderer(window);
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetRotation(Euler(MatchView::kTilt, 0, 0));
    // Eight positions per axis, -21 to 21, make 64 views. The lower bound on triangles keeps a
    // view that draws next to nothing from passing.
    for (int x = -21; x <= 21; x += 6) {
        for (int z = -21; z <= 21; z += 6) {
            camera.SetPosition(Vector3(x, 0, z) + MatchView::kOffset);
            renderer.Draw();
            EXPECT_THAT(renderer.TrianglesDrawn(), AllOf(Gt(1000), Le(12'000))) << "at " << x << ", " << z;
        }
    }
}

TEST_F(TerrainTest, EachSymbolBecomesItsColliderAtItsPlace) {
    WriteMap(
        "prop T high pine\nprop c middle crate\nprop r low rubble\nprop b bush fern\n"
        "grid\nTcr~\n...Z\nbb..\nbbSP\n");
    Build("test");

    // The grid is centred on the origin with cells one unit wide, so its first row lies at z 1.5
    // and its columns at x -1.5 to 1.5.
    float x = -1.5f;
    for (const Layer layer :
         {Layer::Obstacle_High, Layer::Obstacle_Middle, Layer::Obstacle_Low, Layer::Obstacle_Low}) {
        EXPECT_TRUE(ColliderAt({x, 0, 1.5f}, LayerMask::Of(layer))) << x;
        // The ray starts in the row below at height 0.6 and ends at the tested cell's centre. The
        // increment belongs here, after the last use of x for this cell.
        const bool stopsShots = Physics::Raycast({x++, 0.6f, 0.5f}, kForward, 1).has_value();
        EXPECT_EQ(stopsShots, layer != Layer::Obstacle_Low);
    }
    EXPECT_TRUE(ColliderAt({-1.5f, 0, 1.5f}, kObstacles)->Object().Parent()->Find<MeshRenderer>());
    EXPECT_EQ(terrain.spawnPoints.at(0)->Position(), Vector3(0.5f, 0, -1.5f));
    // The four "b" cells form one 2x2 bush, centred at (-1, 0, -1).
    ASSERT_EQ(terrain.bushes.size(), 1U);
    EXPECT_EQ(terrain.bushes[0]->Position(), Vector3(-1, 0, -1));
    EXPECT_TRUE(terrain.bushes[0]->Get<BoxCollider>().IsTrigger());
}

// Unlike the cells of an obstacle, neighbouring cells of a point are points of their own.
TEST_F(TerrainTest, EachCellOfAPointIsAPointOfItsOwn) {
    WriteMap("grid\nSSPP\nZZ..\n....\n....\n");
    Build("test");
    const auto placesOf = [](const std::vector<SceneObject*>& points) {
        std::vector<Vector3> places;
        for (const SceneObject* point : points) places.push_back(point->Position());
        return places;
    };
    EXPECT_THAT(placesOf(terrain.spawnPoints),
                testing::ElementsAre(Vector3(-1.5f, 0, 1.5f), Vector3(-0.5f, 0, 1.5f)));
    EXPECT_THAT(placesOf(terrain.patrolPoints),
                testing::ElementsAre(Vector3(0.5f, 0, 1.5f), Vector3(1.5f, 0, 1.5f)));
    EXPECT_THAT(placesOf(terrain.zonePoints),
                testing::ElementsAre(Vector3(-1.5f, 0, 0.5f), Vector3(-0.5f, 0, 0.5f)));
}

// Neighbouring cells of one kind share a collider, which covers them and no cell beside them.
TEST_F(TerrainTest, ObstaclesStandOnTheirOwnCellsAndNoOthers) {
    // The crates at the lower left form an L, so one box around all three would also cover the
    // open cell in its corner.
    WriteMap("prop c middle crate\ngrid\nSPZ.\n...c\ncc.c\nc...\n");
    Build("test");
    const MapPlan plan = ReadMapPlan("test");
    for (const Cell cell : plan.Arena().Cells()) {
        const bool isCrate = plan.grid[cell] == 'c';
        EXPECT_EQ(ColliderAt(plan.Center({cell}), LayerMask::Of(Layer::Obstacle_Middle)) != nullptr, isCrate)
            << "at " << cell.x << ", " << cell.z;
    }
}

TEST_F(TerrainTest, WidePropsMayStandInSquaresThatTouch) {
    // The first grid stacks two 2x2 squares, the second sets them side by side.
    for (const char* grid : {"OOS.\nOO..\nOO..\nOOPZ\n", "OOOO\nOOOO\nS...\nPZ..\n"}) {
        WriteMap(std::string("prop O high wide mesa\ngrid\n") + grid);
        Build("test");
        const MapPlan plan = ReadMapPlan("test");
        for (const Cell cell : plan.Arena().Cells()) {
            const bool isProp = plan.grid[cell] == 'O';
            EXPECT_EQ(ColliderAt(plan.Center({cell}), LayerMask::Of(Layer::Obstacle_High)) != nullptr, isProp)
                << grid << "at " << cell.x << ", " << cell.z;
        }
    }
}

// A map that leaves out its enemies, or those at the start, has none of them.
TEST_F(TerrainTest, EnemiesAreAsManyAsTheMapSaysAndNoneIfItSaysNothing) {
    const struct {
        const char* header;
        int enemies;
        int firstCall;
    } maps[] = {
        {"", 0, 0}, {"enemies 3\n", 3, 0}, {"first_call 2\n", 0, 2}, {"enemies 3\nfirst_call 2\n", 3, 2}};
    for (const auto& [header, enemies, firstCall] : maps) {
        WriteMap(std::string(header) + "grid\nSPZ\n...\n...\n");
        const MapPlan plan = ReadMapPlan("test");
        EXPECT_EQ(plan.enemyCount, enemies) << header;
        EXPECT_EQ(plan.firstCallCount, firstCall) << header;
    }
}

TEST_F(TerrainTest, AMalformedMapNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"enemies 1.5\n", ", line 1: a whole number"},
        {"\nweather fine\n", ", line 2: \"weather\" is not expected"},
        {"prop S high pine\n", ", line 1: \"S\" is not a free symbol"},
        {"prop T tall pine\n", ", line 1: \"tall\" is not a kind of prop"},
        {"color rain 336699\n", ", line 1: \"rain\" is not a colour of the palette"},
        {"scatter swamp 0.5 pine\n", ", line 1: \"swamp\" is not a habitat"},
        {"grid big\nSPZ\n...\n...\n", ", line 1: \"big\" is not expected"},
        {"grid\nSPZ\n... ...\n...\n", ", line 3: \"...\" is not expected"},
        {"grid\nSPZ\n..\n...\n", ", line 3: the row has 2 cells"},
        {"grid\nSPZ\n...\n.?.\n", ", line 4: \"?\" stands for nothing"},
        {"prop O high wide mesa\ngrid\nSPZ\nOO.\n...\n", ", line 4: \"O\" must stand in squares"},
        {"grid\nSP\n..\n", ", line 1: the grid has no \"Z\""},
        {"enemies 3\n", ": it has no grid"},
    };
    for (const auto& [text, problem] : cases) {
        WriteMap(text);
        EXPECT_THAT([] { ReadMapPlan("test"); },
                    ThrowsMessage<FatalError>(HasSubstr(std::string("maps/test.map") + problem)));
    }
}

}  // namespace
}  // namespace thicket
