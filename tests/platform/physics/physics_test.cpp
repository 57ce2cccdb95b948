/*
 * Checks ray queries, triggers and the pushing apart of bodies. Helpers place walls, walkers and
 * shots under the scene's root, and a Listener on a walker or shot writes down the callbacks it
 * gets. Rays are asked without running a frame, while triggers and bodies are looked at after
 * RunFrames or RunFor. Many expected numbers come from the walker's radius of 0.4, the shot's of
 * 0.1 and half the size of a wall.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWalls = 1;
constexpr int kWalkers = 2;

struct Listener final : Component {
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.Object().Name());
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnContact(Collider&, Vector3 point) override { contactPoint = point; }
    void OnContactEnd(Collider& other) override { ended.push_back(other.Object().Name()); }

    std::vector<std::string> entered;
    std::vector<std::string> ended;
    std::optional<Vector3> contactPoint;
    std::function<void()> onEnter;
    int stays = 0;
};

class Collision : public EngineTest {
protected:
    static SceneObject& AddWall(Vector3 center, Vector3 size = {1, 3, 1}) {
        auto& wall = Scenes::Root().AddChild("Wall", center);
        wall.SetLayer(kWalls);
        wall.Add<BoxCollider>(size);
        return wall;
    }

    // The capsule is centred 0.75 above the object and is 1.5 high, so the given position is the
    // walker's foot.
    static Listener& AddWalker(Vector3 position) {
        auto& walker = Scenes::Root().AddChild("Walker", position);
        walker.SetLayer(kWalkers);
        walker.Add<Body>(LayerMask::Of(kWalls, kWalkers));
        walker.Add<CapsuleCollider>(0.4f, 1.5f, Vector3(0, 0.75f, 0));
        return walker.Add<Listener>();
    }

    static Listener& AddShot(Vector3 position) {
        auto& shot = Scenes::Root().AddChild("Shot", position);
        shot.Add<SphereCollider>(0.1f).MakeTrigger(LayerMask::Of(kWalls, kWalkers));
        return shot.Add<Listener>();
    }
};

TEST_F(Collision, RaysFindWhatLiesOnTheirWayAndLayers) {
    auto& wall = AddWall({5, 0, 0}, {1, 3, 40});
    AddWalker({2, 0, 0});
    const Vector3 origin(0, 0.75f, 0);

    // The walker's side is at 2 - 0.4 = 1.6 and the wall's face at 5 - 0.5 = 4.5. A direction of
    // length 3 must still measure 4.5, so the direction's length does not scale the distance.
    EXPECT_EQ(Physics::RaycastAll(origin, kRight, 10).size(), 2);
    EXPECT_NEAR(Physics::Raycast(origin, kRight, 10).value().distance, 1.6f, 0.01f);
    const RayHit hit = Physics::Raycast(origin, kRight * 3.0f, 10, LayerMask::Of(kWalls)).value();
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
    EXPECT_THAT(hit.normal, IsNear(-kRight, 0.05f));
    EXPECT_FALSE(Physics::Raycast(origin, kRight, 1.5f));
    EXPECT_FALSE(Physics::Raycast(origin, kZero, 10));
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, kRight, 10)) << "starts inside";
    const Vector3 downhill(4.5f, -3, 0);
    EXPECT_NEAR(Physics::Raycast(origin + kUp * 3.0f, downhill, 10, LayerMask::Of(kWalls)).value().distance,
                Length(downhill), 0.01f)
        << "along its slope";

    // Stretched by 4, the wall reaches 2 each way and its face is at 3. No frame runs before the
    // next ray, which must see the change at once.
    wall.SetLocalScale({4, 1, 1});
    EXPECT_NEAR(Physics::Raycast(origin, kRight, 10, LayerMask::Of(kWalls)).value().distance, 3, 0.01f);
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(origin, kRight, 10, LayerMask::Of(kWalls)));
}

TEST_F(Collision, TriggerEntersOnceAndStaysEveryStep) {
    AddWalker(kZero);
    auto& shot = AddShot({0, 0.6f, 1});
    RunFrames(3);
    EXPECT_THAT(shot.entered, IsEmpty());

    // The radius grows from 0.1 to 0.8, and 0.8 + 0.4 spans the distance of 1. Thirty stays in 0.6
    // seconds are one per step of 0.02.
    shot.Object().SetLocalScale(Vector3(8));
    RunFor(0.6f);
    EXPECT_THAT(shot.entered, ElementsAre("Walker"));
    EXPECT_NEAR(shot.stays, 30, 1);
}

TEST_F(Collision, TriggerMeetsOnlyWhatItsShapeTouches) {
    AddWalker(kZero);
    // The walker is 0.4 wide each way from its axis and 1.5 high; a shot is 0.1 wide.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 1.55f, 0}, true},
        {{0, 1.65f, 0}, false},
        {{0.45f, 0.75f, 0}, true},
        {{0.42f, 0.75f, 0.42f}, false},  // Within the corner of the box round it.
    };
    // The last shot is 0.42 * 1.414 = 0.59 from the axis, more than 0.4 + 0.1, so it misses.
    for (const auto& [place, isMet] : cases) {
        Listener& shot = AddShot(place);
        RunFrames();
        EXPECT_EQ(shot.entered.size(), isMet ? 1 : 0) << testing::PrintToString(place);
        shot.Object().Destroy();
    }
}

TEST_F(Collision, TriggerThatGrowsWhereItStandsMeetsWhatItNowReaches) {
    AddWalker(kZero);
    Listener& shot = AddShot({0, 0.6f, 1});
    RunFrames(3);
    shot.Object().Get<SphereCollider>().SetRadius(0.7f);
    RunFrames();
    EXPECT_THAT(shot.entered, ElementsAre("Walker"));
}

TEST_F(Collision, FastTriggerSkipsNothingAndMeetsThingsInOrder) {
    AddWalker({1.6f, 0, 0});
    AddWall({0.7f, 0, 0});
    auto& shot = AddShot({0, 0.6f, 0});
    RunFrames();
    // The leap ends beyond both things, so they have to be found along the path from 0 to 2.5. The
    // wall was added last but begins at 0.2, before the walker at 1.2, and is met first.
    shot.SetPosition({2.5f, 0.6f, 0});
    RunFrames();
    EXPECT_THAT(shot.entered, ElementsAre("Wall", "Walker"));

    // Taken from a pool and placed anew, it has not flown there.
    shot.SetActive(false);
    shot.SetActive(true);
    shot.SetPosition({-2, 0.6f, 0});
    RunFrames();
    EXPECT_EQ(shot.entered.size(), 2);
}

TEST_F(Collision, TriggerMayEndItselfOrItsSceneFromAContact) {
    Scenes::Register(0, [](SceneObject&) {});
    AddWall(kZero);
    AddWall(kZero);
    // A Ref, since the listener dies through its own callback and the test asks afterwards whether
    // it is gone. The second wall stands on the same spot, so another meeting would be due when
    // the first ends everything.
    const Ref<Listener> shot = &AddShot(kZero);
    int hits = 0;
    shot->onEnter = [&] {
        ++hits;
        shot->SetActive(false);
        shot->Object().Destroy();
        Scenes::Load(0);
    };
    RunFrames(2);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(shot);
}

TEST_F(Collision, TriggerSwitchedOffAsItMeetsOneThingHearsOfNoOther) {
    AddWall(kZero);
    AddWall(kZero);
    Listener& shot = AddShot(kZero);
    // Only the collider goes off, as a spent shot's does: its object and its listener stay on.
    shot.onEnter = [&] { shot.Object().Get<SphereCollider>().SetEnabled(false); };
    RunFrames(2);
    EXPECT_EQ(shot.entered.size(), 1);
    EXPECT_EQ(shot.stays, 0);
}

TEST_F(Collision, BodiesShareThePushAndHearOfTheContactAndItsEnd) {
    auto& left = AddWalker({-0.1f, 0, 0});
    auto& right = AddWalker({0.1f, 0, 0});
    RunFrames(3);
    // They start 0.2 apart and need 0.8, so each is moved by half of the missing 0.6.
    EXPECT_THAT(left.Position(), IsNear(Vector3(-0.4f, 0, 0), 0.01f));
    EXPECT_THAT(right.Position(), IsNear(Vector3(0.4f, 0, 0), 0.01f));
    EXPECT_THAT(left.contactPoint.value(), IsNear(Vector3(0, 0.75f, 0), 0.01f));
    EXPECT_THAT(left.ended, IsEmpty());

    right.SetPosition({3, 0, 0});
    RunFrames(2);
    EXPECT_THAT(left.ended, ElementsAre("Walker"));

    // With one centre on the other there is no direction between them to push along, so just the
    // distance is checked.
    right.SetPosition(left.Position());
    RunFrames(2);
    EXPECT_NEAR(Distance(left.Position(), right.Position()), 0.8f, 0.02f) << "from the very same spot";

    right.Object().SetActive(false);
    RunFrames(2);
    EXPECT_THAT(left.ended, ElementsAre("Walker", "Walker")) << "with a body switched off";
}

TEST_F(Collision, BodiesThatOnlyShareTheCornersOfTheirBoxesDoNotTouch) {
    // On the diagonal they are 0.6 * 1.414 = 0.85 apart, beyond 0.8, although their boxes overlap
    // by 0.2 along x and z.
    const Listener& left = AddWalker(kZero);
    AddWalker({0.6f, 0, 0.6f});
    RunFrames(3);
    EXPECT_EQ(left.contactPoint, std::nullopt);
}

TEST_F(Collision, CrowdCannotPressABodyIntoAWall) {
    AddWall(kZero, {1, 3, 40});
    // Both start just touching: 0.5 + 0.4 is 0.9, and 0.8 more is 1.7. The pressed body has to
    // stay put though the other moves 0.2 towards it before each frame.
    const Listener& pressed = AddWalker({0.9f, 0, 0});
    Listener& pressing = AddWalker({1.7f, 0, 0});
    for (int frame = 0; frame < 5; ++frame) {
        pressing.Object().Translate({-0.2f, 0, 0});
        RunFrames();
        EXPECT_NEAR(pressed.Position().x, 0.9f, 0.01f) << frame;
    }
}

TEST_F(Collision, BodyLeavesEvenALowWallSidewaysUnlessItIsBelowIt) {
    // Up would be the shortest way out, 0.2, yet the walker goes to the side at 2 + 0.4. The
    // burrower's top is at -4.5, far below the wall, so it is not moved at all.
    AddWall(kZero, {4, 0.4f, 6});
    auto& walker = AddWalker({0.5f, 0, 0});
    const auto& burrower = AddWalker({0, -6, 0});
    RunFrames(2);
    EXPECT_THAT(walker.Position(), IsNear(Vector3(2.4f, 0, 0), 0.02f));
    EXPECT_EQ(burrower.Position(), Vector3(0, -6, 0));
}

}  // namespace
}  // namespace thicket
