/*
 * Builds walls from box colliders, lays a NavigationMesh over them and checks the paths a
 * PathAgent finds there. The fixture makes the walker and a first map; tests then set a
 * destination and read the corners, the remaining length or the steering target. Expected ends out
 * of reach stand 0.5 off a wall's face or the map's edge.
 */
#include "platform/navigation/navigation_mesh.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

class Paths : public EngineTest {
protected:
    // A wall across the middle, a closed pen round (6.5, 6.5), and a pocket in the first corner.
    Paths() {
        AddWall({0, 0}, {1, 8});
        AddWall({-8.5f, -10}, {1, 4});
        AddWall({-10, -8.5f}, {4, 1});
        AddWall({6.5f, 4.5f}, {5, 1});
        AddWall({6.5f, 8.5f}, {5, 1});
        AddWall({4.5f, 6.5f}, {1, 5});
        AddWall({8.5f, 6.5f}, {1, 5});
        Scenes::Root().AddChild("Ground").Add<NavigationMesh>(Rect{{-12, -12}, {12, 12}}, LayerMask::All(),
                                                              0.5f);
    }

    // The box is 2 high and centred at height 0, so it crosses the plane on which the walker
    // moves.
    static void AddWall(Vector2 center, Vector2 size) {
        Scenes::Root().AddChild("Wall", AtHeight(center, 0)).Add<BoxCollider>(AtHeight(size, 2));
    }

    // Initialized before the constructor's body, so the walker exists before the walls and the
    // mesh do.
    PathAgent& agent = Scenes::Root().AddChild("Walker", {-3, 0, 0}).Add<PathAgent>();
};

TEST_F(Paths, WalkerGoesRoundAWallWithRoomToSpare) {
    const Vector3 goal(3, 0, 0);
    agent.SetDestination(goal);
    // The way leads past (-1, 4.5) and (1, 4.5), or their mirror images: 4.92 + 2 + 4.92 is about
    // 11.85.
    EXPECT_NEAR(agent.RemainingLength(), 12, 0.7f);

    // At most 120 steps of 0.12 make 14.4, enough for a way of about 12.
    for (int step = 0; step < 120 && Distance(agent.Position(), goal) > 0.12f; ++step) {
        agent.SetDestination(goal);
        const Vector3 heading = Normalized(agent.SteeringTarget() - agent.Position());
        ASSERT_FALSE(Physics::Raycast(agent.Position(), heading, 0.55f));
        agent.Object().Translate(heading * 0.12f);
    }
    EXPECT_THAT(agent.Position(), IsNear(goal, 0.12f));
    EXPECT_THAT(agent.SteeringTarget(), IsNear(goal, 0.01f)) << "it stays where it has arrived";
}

TEST_F(Paths, DestinationOutOfReachGivesTheNearestReachablePoint) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{0.2f, 0, 0}, {1, 0, 0}},           // In the wall.
        {{-80, 0, 2}, {-11.5f, 0, 2}},       // Off the map.
        {{6, 0, 6.5f}, {3.5f, 0, 6.5f}},     // In the pen.
        {{6.5f, 0, 5.5f}, {6.5f, 0, 3.5f}},  // In the pen, near its bottom.
        {{-10, 0, -11}, {-7.5f, 0, -11}},    // In the pocket.
    };
    for (const auto& [destination, end] : cases) {
        // The wall's face at x = 0.5 plus 0.5 of room gives x = 1, and the map's edge at -12 gives
        // -11.5. The path's end and NearestPoint have to agree.
        agent.SetDestination(destination);
        EXPECT_THAT(agent.Corners().back(), IsNear(end, 0.3f));
        EXPECT_THAT(NavigationMesh::Current()->NearestPoint(destination), IsNear(end, 0.3f));
    }
}

TEST_F(Paths, EachOfMorePocketsThanFlagsKeepsItsWalkerIn) {
    // Twenty pockets with room of 3 by 3, in a grid of walls far from the rest.
    const Vector2 corner(100, 100);
    for (int x = 0; x <= 5; ++x) AddWall(corner + Vector2(4 * x, 8), {1, 17});
    for (int z = 0; z <= 4; ++z) AddWall(corner + Vector2(10, 4 * z), {21, 1});
    // These walls lie outside the first mesh's Rect, so the agent has to go by this later one.
    Scenes::Root().AddChild("Pockets").Add<NavigationMesh>(Rect{corner - 1.0f, corner + Vector2(21, 17)},
                                                           LayerMask::All(), 0.5f);
    for (int x = 0; x < 5; ++x) {
        for (int z = 0; z < 4; ++z) {
            const Vector3 middle = AtHeight(corner + Vector2(4 * x + 2, 4 * z + 2), 0);
            agent.SetPosition(middle);
            agent.SetDestination(middle + Vector3(30, 0, 30));
            EXPECT_THAT(agent.Corners().front(), IsNear(middle, 0.01f)) << x << " " << z;
            // A pocket's room reaches 1.5 from its middle, less 0.5 kept from the walls, so its
            // far corner is (1, 1) away.
            EXPECT_THAT(agent.Corners().back(), IsNear(middle + Vector3(1, 0, 1), 0.3f)) << x << " " << z;
        }
    }
}

}  // namespace
}  // namespace thicket
