// The small services: time, scene changes, ray checks, weighted draws, sprites and texts.
#include "core/fps_display.h"
#include "core/functions/times.h"
#include "core/localize_controller.h"
#include "core/ray_checker.h"
#include "core/scene_changer.h"
#include "core/sprite_storage.h"
#include "core/time_controller.h"
#include "core/weight_table.h"
#include "data/data_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Services : public EngineTest {};

// The three deltas belong to objects, to the UI and to the whole game. Speeds and pauses set on
// one layer must leave the others as they are.
TEST_F(Services, TimeLayersPauseAndSpeedUpApart) {
    TimeController& time = TimeController::Instance();
    // Asks the controller afresh at each call, so a new speed or pause shows without another frame
    // being run.
    const auto deltas = [&] {
        return std::array{time.ObjectDeltaTime(), time.UIDeltaTime(), time.GlobalDeltaTime()};
    };
    RunFrames();

    time.SetObjectSpeedX2();
    time.SetUISpeedX3();
    EXPECT_THAT(deltas(), ElementsAre(2 * kFrameSeconds, 3 * kFrameSeconds, kFrameSeconds));
    EXPECT_EQ(std::pair(time.ObjectSpeed(), time.UISpeed()), std::pair(2.0f, 3.0f));
    // A pause wins over a speed: objects still run at double speed here, yet their delta is 0,
    // while the UI keeps its triple one.
    time.SetObjectPause(true);
    EXPECT_THAT(deltas(), ElementsAre(0, 3 * kFrameSeconds, kFrameSeconds));
    // The global pause stops every layer, the UI too, although the UI has no pause of its own
    // here.
    time.SetGlobalPause(true);
    EXPECT_THAT(deltas(), ElementsAre(0, 0, 0));
    // Starting the controller over drops both pauses and both speeds, so all three layers are back
    // to one plain frame.
    time.InitTimeController();
    EXPECT_THAT(deltas(), testing::Each(kFrameSeconds));

    // A stall counts for a tenth of a second on every layer, so that nothing in a match leaps.
    engine->Frame(5);
    EXPECT_THAT(deltas(), testing::Each(Time::kLongestFrame));
}

TEST_F(Services, APauseHoldsUpAWaitOnGameTime) {
    TimeController& time = TimeController::Instance();
    bool isOver = false;
    time.SetObjectPause(true);
    // The object pause is already on, yet a wait of 0 seconds calls back inside StartSequence,
    // before any frame runs.
    time.StartSequence(Function::AfterGameTime(0, [&] { isOver = true; }));
    EXPECT_TRUE(isOver) << "a wait of nothing is over at once";
    isOver = false;
    time.StartSequence(Function::AfterGameTime(0.5f, [&] { isOver = true; }));
    // A full second is twice the wait, so only the pause can explain that the callback has not
    // run.
    RunFor(1);
    EXPECT_FALSE(isOver);
    time.SetObjectPause(false);
    // None of the paused second counted, so the half second starts here; 0.6 covers it with a
    // little to spare.
    RunFor(0.6f);
    EXPECT_TRUE(isOver);
}

TEST_F(Services, SceneChangerOutlivesTheScenesThatItLoads) {
    // The registered builder counts through a reference to this local, so the scene must not be
    // built again once the test body is over.
    int builds = 0;
    Scenes::Register(static_cast<int>(SceneIndex::MainPlay_Ice), [&](SceneObject&) { ++builds; });
    SceneChanger::Instance().nextScene = SceneIndex::MainPlay_Ice;
    SceneChanger::Instance().ChangeNextScene();
    RunFrames();
    // The first build came from ChangeNextScene and the second comes from loading the same scene
    // again, which makes the two builds expected below.
    SceneChanger::Instance().ReLoadScene();
    RunFrames();

    EXPECT_EQ(builds, 2);
    EXPECT_EQ(NameOf(SceneChanger::Instance().nextScene), "MainPlay_Ice");
    // The changer is asked for its own object after two loads; had a load destroyed it with the
    // old scene, there would be no such object to name.
    EXPECT_EQ(SceneChanger::Instance().Object().Name(), "SceneChanger");
}

// The monkey playtest lists the scenes that it visited by these names.
TEST(SceneNames, EachSceneGoesByItsOwnName) {
    // The names are written out by hand, so an entry that is renamed or mixed up in NameOf shows
    // here. None has a name as well.
    const std::vector<std::pair<SceneIndex, std::string_view>> names{
        {SceneIndex::Loading, "Loading"},
        {SceneIndex::MainMenu, "MainMenu"},
        {SceneIndex::CharacterSelect, "CharacterSelect"},
        {SceneIndex::MainPlay_Forest, "MainPlay_Forest"},
        {SceneIndex::MainPlay_Ice, "MainPlay_Ice"},
        {SceneIndex::MainPlay_Desert, "MainPlay_Desert"},
        {SceneIndex::ItemSelect, "ItemSelect"},
        {SceneIndex::Quest, "Quest"},
        {SceneIndex::Shop, "Shop"},
        {SceneIndex::None, "None"},
    };
    for (const auto& [scene, name] : names) EXPECT_EQ(NameOf(scene), name);
}

TEST_F(Services, RaysPassOverWhatIsOnOtherLayers) {
    // The boxes are one unit wide and lie along z, so their near faces are at 7.5, 1.5 and 4.5.
    // They are not added in order of distance, so a check that took the first box made would fail.
    for (const auto& [layer, z] :
         {std::pair{Layer::Obstacle_High, 8}, {Layer::HitTrigger, 2}, {Layer::Obstacle_Low, 5}}) {
        SceneObject& box = Scenes::Root().AddChild("Box", {0, 0, z});
        box.SetLayer(layer);
        box.Add<BoxCollider>(kOne);
    }
    const auto distance = [](LayerSet layers) {
        // The direction is three units long on purpose: the distances below come out in world
        // units, not in multiples of the direction.
        const auto hit = RayChecker::GetRaycastedInfo(kZero, {0, 0, 3}, 20, layers);
        return hit ? hit->distance : RayChecker::result_None;
    };
    // The ray goes through the trigger at 2 and stops at the near face of the low obstacle, 5 -
    // 0.5 = 4.5.
    EXPECT_NEAR(distance(Global::LAYER_CHAR_BLOCK), 4.5f, 0.01f);
    // This set leaves out the low obstacle too, so the ray reaches the high one at 8 - 0.5 = 7.5.
    EXPECT_NEAR(distance(Global::LAYER_WP1_BLOCK), 7.5f, 0.01f);
    EXPECT_EQ(distance(Global::LAYER_WIFI_BLOCK), RayChecker::result_None);

    // The second coordinate of a Vector2 is z in the scene: a path to 4 ends before the face at
    // 4.5, and one to 6 runs into it.
    EXPECT_TRUE(RayChecker::IsReacherable(Vector2(0, 0), Vector2(0, 4), Global::LAYER_CHAR_BLOCK));
    EXPECT_FALSE(RayChecker::IsReacherable(Vector2(0, 0), Vector2(0, 6), Global::LAYER_CHAR_BLOCK));
    // Both ends are free here, but the line between them crosses the box at z = 5 from side to
    // side.
    EXPECT_FALSE(RayChecker::IsReacherable(Vector2(-3, 5), Vector2(3, 5), Global::LAYER_CHAR_BLOCK));
    // A path of no length has no direction to cast along; it counts as reachable.
    EXPECT_TRUE(RayChecker::IsReacherable(kZero, kZero, Global::LAYER_CHAR_BLOCK));
}

TEST_F(Services, EntriesAreDrawnByTheirWeight) {
    WeightTable<char> table;
    EXPECT_FALSE(table.RandomPeek());
    // An entry of weight 0 leaves nothing to draw from, so the table answers as an empty one does.
    table.Add('0', 0);
    EXPECT_FALSE(table.RandomPeek());
    WeightTable<char> lone;
    lone.Add('L', 2);
    EXPECT_EQ(lone.RandomPeek(), 'L');

    table.Add('A', 1);
    table.Add('B', 3);
    std::map<char, int> draws;
    // The weights are 0, 1 and 3, so B should take three quarters of 4000 draws, which is 3000.
    // The spread of such a count is about 27, and 150 allows for more than five times that.
    for (int i = 0; i < 4000; ++i) ++draws[table.RandomPeek().value()];
    EXPECT_EQ(draws['0'], 0);
    EXPECT_NEAR(draws['B'], 3000, 150);

    // A table may weigh more than an int holds; the total stops at the most.
    constexpr int kMost = std::numeric_limits<int>::max();
    WeightTable<char> heavy;
    heavy.Add('H', kMost);
    heavy.Add('I', kMost - 1);
    EXPECT_EQ(heavy.TotalWeight(), kMost);
}

TEST_F(Services, SpriteStorageSkipsAGapAndStopsAtARepeat) {
    const Sprite* coin = Sprite::Load("icon_coin");
    const Sprite* gem = Sprite::Load("icon_gem");
    const SceneObject& object = Scenes::Root().BuildChild("Sprites", [&](SceneObject& sprites) {
        // The gap at element 1 is logged and passed over, so the gem behind it is still found. The
        // second coin at element 3 ends the reading, so key_1 at element 4 never gets in.
        sprites.Add<SpriteStorage>()._spriteList = {coin, nullptr, gem, coin, Sprite::Load("key_1")};
    });
    EXPECT_EQ(CountLogged("ERROR : Element 1 is missing or null", LogLevel::Error), 1);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(object.Get<SpriteStorage>().GetSpriteForKey("icon_gem"), gem);
    EXPECT_EQ(object.Get<SpriteStorage>().GetSpriteForKey("key_1"), nullptr);
}

TEST_F(Services, TextsFollowTheLanguage) {
    ReplaceAsset("Datas/LocaleDatas.csv", "Number,Kor,Eng\n7,숲,Forest");
    // The services have to start again to read the replaced table.
    Restart();
    const LocalizeController& texts = LocalizeController::Instance();
    // Before the first frames the texts are not there yet, and a key without a text is given back
    // as it is.
    EXPECT_EQ(texts.GetText("7"), "7");
    RunFrames();

    // The language is looked up at each call, so a change in the options needs no reload.
    DataController::Instance().Option().Language = SystemLanguage::Korean;
    EXPECT_EQ(texts.GetText("7"), "숲");
    // The table has no column for Russian, and such a language falls back to English.
    DataController::Instance().Option().Language = SystemLanguage::Russian;
    EXPECT_EQ(texts.GetText("7"), "Forest");
    EXPECT_EQ(texts.GetText("8"), "8");
}

TEST_F(Services, ABrokenTextTableStopsTheStart) {
    // Each case is a table, the key of the row that the message must name, and a part of the
    // complaint. In the second table the row key is the first column, Kor, so the later of the two
    // rows with Number 7 is named by its Korean text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Number,Kor\n7,숲", "7", "Eng"},
        {"Kor,Number,Eng\n숲,7,Forest\n나무,7,Tree", "나무", "comes twice"},
    };
    for (const auto& [table, row, problem] : cases) {
        ReplaceAsset("Datas/LocaleDatas.csv", table);
        Restart();
        // Creating the controller is not enough: the table is read while the frames run, and the
        // message is there only afterwards.
        LocalizeController::Create();
        RunFrames();
        EXPECT_THAT(TakeFatalMessage(), AllOf(HasSubstr("LocaleDatas"), HasSubstr(row), HasSubstr(problem)));
    }
}

TEST_F(Services, FrameRateOverlaySettlesOnTheTrueRate) {
    const auto& overlay = SceneObject::Create("Overlay").Add<FPSDisplay>();
    RunFrames();
    // 3.3 ms is a tenth of the 33.3 ms that the caption settles on: the shown time climbs towards
    // the true one and does not start at it.
    EXPECT_EQ(overlay.Caption(), "3.3 ms (300 fps)");
    RunFrames(100);
    EXPECT_EQ(overlay.Caption(), "33.3 ms (30 fps)");

    // The game's clock stops a slow frame at a tenth of a second; the overlay tells the truth.
    for (int frame = 0; frame < 200; ++frame) Engine::Current().Frame(0.25f, {});
    // Capped at a tenth of a second, the caption would read 100 ms and 10 fps; 0.25 s gives 250 ms
    // and 1 / 0.25 = 4 fps.
    EXPECT_EQ(overlay.Caption(), "250.0 ms (4 fps)");
}

}  // namespace
}  // namespace thicket
