/*
 * Builds fighters' looks on bare scene objects, without a fight, and checks their models, pictures
 * and animations. AddFighterLook() returns the model, weapons and animator together; the tests
 * then measure the meshes or play states and let time run to see where they lead.
 */
#include "content/fighter_look.h"

#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

constexpr std::size_t kTriangleBudget = 800;

using FighterLooks = EngineTest;

// Adds up the corner indices of every mesh in the tree, three to a triangle: 36 indices make 12. A
// mesh shared by two renderers counts twice, as it is drawn twice.
std::size_t CountTriangles(const SceneObject& object) {
    std::size_t corners = 0;
    for (const auto* renderer : object.FindAllInTree<MeshRenderer>()) {
        corners += renderer->mesh->indices.size();
    }
    return corners / 3;
}

TEST_F(FighterLooks, AllTwentyAreArmedPortrayedAndWithinTheTriangleBudget) {
    const std::vector<std::string> names = Assets::List("models/fighters", ".model");
    ASSERT_EQ(names.size(), 20U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const FighterLook look = AddFighterLook(SceneObject::Create(name), name);
        ASSERT_NE(look.weapon, nullptr);
        EXPECT_GT(CountTriangles(*look.weapon), 0U);
        // Compares two truths, so it fails both when one of these three lacks a second weapon and
        // when any other fighter has one.
        EXPECT_EQ(look.secondWeapon != nullptr, name == "bebee" || name == "bency" || name == "wormi");
        EXPECT_LE(CountTriangles(*look.model), kTriangleBudget);

        EXPECT_EQ(Sprite::Load("card_" + name)->Size(), Vector2(120, 150));
        EXPECT_EQ(Sprite::Load("CH_" + name)->Size(), Vector2(280, 320));
        EXPECT_EQ(Sprite::Load("token_" + name)->Size(), Vector2(128, 128));
        EXPECT_EQ(Sprite::Load(name + "_head")->Size(), Vector2(64, 64));
    }
}

TEST_F(FighterLooks, EveryStateLeadsWhereTheGameExpects) {
    std::vector<std::pair<std::string, std::string>> cases = {
        {"IdleMainShoot", "Idle"}, {"IdleSubShoot", "Idle"}, {"RunMainShoot", "Run"},
        {"RunSubShoot", "Run"},    {"Skill", "Idle"},        {"Select", "Breath"}};
    for (const char* lasting :
         {"Idle", "Run", "Die", "IdleMainAim", "IdleSubAim", "RunMainAim", "RunSubAim", "Breath"}) {
        // A lasting state is its own successor: it must still be playing after the wait.
        cases.emplace_back(lasting, lasting);
    }
    Animator& animator = *AddFighterLook(SceneObject::Create("fighter"), "Shasha").animator;
    std::vector<std::string> events;
    animator.onEvent.Add([&](const std::string& name) { events.push_back(name); });
    EXPECT_TRUE(animator.IsPlaying("Idle"));
    for (const auto& [state, next] : cases) {
        animator.Play(state);
        EXPECT_TRUE(animator.IsPlaying(state)) << state;
        // Longer than any passing state may take, so by now each must have moved on by itself.
        RunFor(1.1f);
        EXPECT_TRUE(animator.IsPlaying(next)) << state;
    }
    // Every state has been played once, yet only one event may have come.
    EXPECT_THAT(events, testing::ElementsAre("SkillEnd"));
}

TEST_F(FighterLooks, AFallenFighterLiesDownWithinASecondWhileItsModelStaysPut) {
    const FighterLook look = AddFighterLook(SceneObject::Create("fighter"), "Als");
    // Moved off the origin, so that a fall which wrote to the model itself and not to its body
    // would show.
    look.model->SetLocalPosition({2, 0, 0});
    look.animator->Play("Die");
    RunFor(1);
    // The body's front points almost straight up, within about 26 degrees, so the fighter lies on
    // its back.
    EXPECT_GT(look.model->FindDescendant("body")->Forward().y, 0.9f);
    EXPECT_EQ(look.model->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(look.model->Forward(), kForward);
}

}  // namespace
}  // namespace thicket
