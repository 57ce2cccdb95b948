#include "content/maps/terrain.h"

#include "content/maps/map_plan.h"
#include "core/enums.h"
#include "platform/fault.h"
#include "platform/navigation/navigation_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;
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

    void WriteMap(std::string_view text) {
        ReplaceAsset("maps/test.map", text);
        Restart();
    }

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

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Values("forest", "ice", "desert"),
                         [](const auto& map) { return map.param; });

TEST_P(ShippedMap, EveryPointCanBeReachedFromEveryOther) {
    ASSERT_GT(std::ssize(terrain.spawnPoints), terrain.firstCallCount);
    std::vector<Vector3> points;
    for (const auto& list : {terrain.spawnPoints, terrain.patrolPoints, terrain.zonePoints, terrain.bushes}) {
        for (const SceneObject* point : list) points.push_back(point->Position());
    }
    for (const Vector3& from : points) {
        for (const Vector3& to : points) {
            ASSERT_THAT(NavigationMesh::Current()->FindPath(from, to).back(), IsNear(to, 0.3f));
        }
    }
}

TEST_P(ShippedMap, NoPassageIsNarrowerThanTwoCells) {
    const MapPlan plan = ReadMapPlan(GetParam());
    const auto isOpen = [&](Cell cell) { return ColliderAt(plan.Center({cell}), kObstacles) == nullptr; };
    for (const Cell cell : plan.Arena().Cells()) {
        if (!isOpen(cell)) continue;
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{1, 1}, Cell{1, -1}}) {
            const bool isStraight = step.x == 0 || step.z == 0;
            const bool isInCorner =
                !isStraight && (!isOpen(cell + Cell{step.x, 0}) || !isOpen(cell + Cell{0, step.z}) ||
                                !isOpen(cell + Cell{-step.x, 0}) || !isOpen(cell + Cell{0, -step.z}));
            EXPECT_TRUE(isInCorner || isOpen(cell + step) || isOpen(cell + Cell{-step.x, -step.z}))
                << "at " << cell.x << ", " << cell.z;
        }
    }
}

TEST_P(ShippedMap, TheEdgeIsClosedAllRound) {
    const float half = static_cast<float>(terrain.width) / 2;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vector3 way = Euler(0, static_cast<float>(degrees), 0) * kForward;
        const Vector3 onEdge = way * half / std::max(std::abs(way.x), std::abs(way.z));
        for (const float beyond : {0.1f, 2.0f}) {
            ASSERT_TRUE(ColliderAt(onEdge + way * beyond, LayerMask::Of(Layer::Obstacle_High))) << degrees;
        }
    }
}

TEST_F(TerrainTest, EachSymbolBecomesItsColliderAtItsPlace) {
    WriteMap(
        "prop T high pine\nprop c middle crate\nprop r low rubble\nprop b bush fern\n"
        "grid\nTcr~\n...Z\nbb..\nbbSP\n");
    Build("test");

    float x = -1.5f;
    for (const Layer layer :
         {Layer::Obstacle_High, Layer::Obstacle_Middle, Layer::Obstacle_Low, Layer::Obstacle_Low}) {
        EXPECT_TRUE(ColliderAt({x, 0, 1.5f}, LayerMask::Of(layer))) << x;
        const bool stopsShots = Physics::Raycast({x++, 0.6f, 0.5f}, kForward, 1).has_value();
        EXPECT_EQ(stopsShots, layer != Layer::Obstacle_Low);
    }
    EXPECT_TRUE(ColliderAt({-1.5f, 0, 1.5f}, kObstacles)->Object().Parent()->Find<MeshRenderer>());
    EXPECT_EQ(terrain.spawnPoints.at(0)->Position(), Vector3(0.5f, 0, -1.5f));
    ASSERT_EQ(terrain.bushes.size(), 1U);
    EXPECT_EQ(terrain.bushes[0]->Position(), Vector3(-1, 0, -1));
    EXPECT_TRUE(terrain.bushes[0]->Get<BoxCollider>().IsTrigger());
}

TEST_F(TerrainTest, AMalformedMapNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"enemies 1.5\n", ", line 1: a whole number"},
        {"\nweather fine\n", ", line 2: \"weather\" is not expected"},
        {"prop S high pine\n", ", line 1: \"S\" is not a free symbol"},
        {"prop T tall pine\n", ", line 1: \"tall\" is not a kind of prop"},
        {"grid\nSPZ\n..\n...\n", ", line 3: the row has 2 cells"},
        {"grid\nSPZ\n...\n.?.\n", ", line 4: \"?\" stands for nothing"},
        {"prop O high wide oak\ngrid\nSPZ\nOO.\n...\n", ", line 4: \"O\" must stand in squares"},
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
