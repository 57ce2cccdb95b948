// What stands on the field: bushes, the zone, the spawn points, the cameras and the kill feed.
#include <set>

#include "characters/character_model.h"
#include "characters/panel/char_info_panel.h"
#include "core/time_controller.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "match/kill_loger.h"
#include "platform/format.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_sprite.h"
#include "platform/ui/ui_rect.h"
#include "support/arena.h"

namespace thicket {
namespace {

using testing::ElementsAre;

// With no regeneration, a drop in health is exactly the damage dealt, and 10,000 health outlasts
// many ticks of 20.
void Sturdy(CharacterData& row) {
    row.hp = 10'000;
    row.hpRegen = 0;
}

class Field : public Arena {
protected:
    static SuddenDeath& Zone() { return *GameScene::Instance()->_suddenDeath; }
};

TEST_F(Field, BushHidesAnEnemyUntilItAttacksOrThePlayerIsCloseInCover) {
    // An entity at cell {8, 0} stands at the cell's centre, (8.5, 0.5), so the enemy starts in the
    // last of the four bushes.
    UseMap("", {{'S', {0, 0}},
                {'P', {9, 9}},
                {'Z', {9, 0}},
                {'b', {5, 0}},
                {'b', {6, 0}},
                {'b', {7, 0}},
                {'b', {8, 0}}});
    Character& player = SpawnPlayer("Als");
    Character& enemy = SpawnEnemy("Ari", {8.5f, 0, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(IsShown(enemy));

    // An attack uncovers the enemy for a while: it still shows after 1.4 s and is hidden again by
    // 1.7 s.
    enemy.QuickShoot({8.5f, 0, 9});
    RunFor(1.4f);
    EXPECT_TRUE(IsShown(enemy));
    RunFor(0.3f);
    EXPECT_FALSE(IsShown(enemy));

    // Sharing the cover isn't enough. At x 6.5 the player is 2 from the enemy and doesn't see it;
    // at x 7 the gap is 1.5 and it does.
    player.SetPosition({6.5f, 0, 0.5f});
    RunFrames(4);
    EXPECT_TRUE(player.isBush);
    EXPECT_TRUE(IsShown(player));
    EXPECT_FALSE(IsShown(enemy));
    player.SetPosition({7, 0, 0.5f});
    RunFrames(4);
    EXPECT_TRUE(IsShown(enemy));

    player.SetPosition(kZero);
    RunFrames(3);
    EXPECT_FALSE(player.isBush);
    EXPECT_EQ(Find("SubBush"), nullptr);
}

TEST_F(Field, ZoneShrinksOverTwiceTheMapsWidthAndHurtsOnlyThoseOutside) {
    const Character& player = SpawnPlayer("Als");
    const Character& outsider = SpawnEnemy("Ari", {10.5f, 0, 0}, [](CharacterData& row) {
        row.hp = 10'000;
        row.hpRegen = 0;
    });
    Zone().StartSuddenDeath(kZero);
    // This second start must change nothing. A zone closed to 10 round (15, 15) would leave the
    // origin outside.
    Zone().StartSuddenDeath({15, 0, 15});
    // The damage of 9 is 45 % of the final 20, as 36 s is 45 % of 80 s. The outsider at 10.5 is
    // still well within 55.
    RunFor(36);
    EXPECT_NEAR(Zone().Width(), 55, 0.1f);
    EXPECT_NEAR(Zone().SuddenDeathDamage(), 9, 0.05f);
    EXPECT_EQ(outsider.hp, 10'000);

    RunFor(45);
    EXPECT_EQ(Zone().Width(), 10);
    EXPECT_EQ(Zone().Args().speed, 0);
    const int before = outsider.hp;
    RunFor(3);
    EXPECT_NEAR(before - outsider.hp, 10 * 20, 20);
    EXPECT_EQ(player.hp, player.gameData.hp);
    EXPECT_EQ(CountLogged("SUDDENDEATH START"), 1);
}

TEST_F(Field, ZoneHurtsFromItsVeryEdgeOutAndOnlyOnceInALongFrame) {
    SpawnPlayer("Als");
    // Width() acts as a radius: once closed to 10, a fighter exactly 10 from the centre counts as
    // outside and one at 9.99 as inside.
    const Character& onTheEdge = SpawnEnemy("Ari", {10, 0, 0}, Sturdy);
    const Character& justInside = SpawnEnemy("Baba", {0, 0, 9.99f}, Sturdy);
    GameScene::Instance()->mapWidth = 5;  // Closed to 10 after ten seconds, and hurting by 20 from then on.
    Zone().StartSuddenDeath(kZero);
    RunFor(10.5f);
    const int before = onTheEdge.hp;

    // The longest frame that the engine gives, at ten times the speed: a second of game time.
    TimeController::Instance().SetObjectSpeed(10);
    // One second holds three whole ticks of 0.3 s, yet a frame deals one at most. The remaining
    // time is kept, so the next frame, too short for a tick by itself, deals the second.
    engine->Frame(0.1f);
    EXPECT_EQ(before - onTheEdge.hp, 20) << "one tick, not three";
    TimeController::Instance().SetObjectSpeed(1);
    RunFrames();
    EXPECT_EQ(before - onTheEdge.hp, 40) << "the rest of the long frame carried over";
    EXPECT_EQ(justInside.hp, justInside.gameData.hp);
}

// Its ticks fall every 0.3 s from its start, so an outsider is hurt only on every ninth frame.
TEST_F(Field, ZoneTicksEveryThreeTenthsOfASecondFromItsStart) {
    SpawnPlayer("Als");
    const Character& outsider = SpawnEnemy("Ari", {15, 0, 0}, Sturdy);
    GameScene::Instance()->mapWidth = 5;
    Zone().StartSuddenDeath(kZero);
    std::vector<int> hurts;
    int hp = outsider.hp;
    // Nine frames make one tick of 0.3 s, so 400 frames last about 13.3 s. The zone has closed by
    // frame 300, and the multiples of 9 from 306 to 396 still give eleven ticks, enough for the
    // count below.
    for (int frame = 1; frame <= 400; ++frame) {
        RunFrames();
        if (outsider.hp == hp) continue;
        hp = outsider.hp;
        hurts.push_back(frame);
    }
    // Without this the loop below would pass on an empty list.
    ASSERT_GE(hurts.size(), 10);
    for (const int frame : hurts) EXPECT_EQ(frame % 9, 0) << "frame " << frame;
}

TEST_F(Field, DamageSetOnTheZoneLastsOnlyUntilItsNextFrame) {
    SpawnPlayer("Als");
    const Character& outsider = SpawnEnemy("Ari", {15, 0, 0}, [](CharacterData& row) {
        row.hp = 10'000;
        row.hpRegen = 0;
    });
    GameScene::Instance()->mapWidth = 5;  // Closed after ten seconds.
    Zone().StartSuddenDeath(kZero);
    RunFor(11);

    // The zone works out its damage afresh as it runs, so a value set from outside can be read
    // back at once but is gone before a tick uses it. A single tick at 1000 would break the last
    // check.
    Zone().SetSuddenDeathDamage(1000);
    EXPECT_EQ(Zone().SuddenDeathDamage(), 1000);
    const int before = outsider.hp;
    RunFor(0.5f);
    EXPECT_EQ(Zone().SuddenDeathDamage(), 20);
    EXPECT_THAT(before - outsider.hp, testing::AnyOf(20, 40)) << "one or two ticks of the zone's own damage";
}

TEST_F(Field, SpawnPointsKeepAwayFromThePlayerAndInsideTheZoneButOneAlwaysStays) {
    UseMap("",
           {{'S', {2, 0}}, {'S', {-15, 0}}, {'S', {10, 0}}, {'S', {15, 0}}, {'P', {9, 9}}, {'Z', {9, 0}}});
    Character& player = SpawnPlayer("Als");
    CharacterSpawnController& spawner = *CharacterSpawnController::Instance();
    // The set drops repeats and sorts, so the expected lists run in ascending x. With three
    // equally likely points, the chance that thirty draws miss a given one is (2/3)^30, about five
    // in a million.
    const auto drawMany = [&spawner] {
        std::set<float> xs;
        for (int draw = 0; draw < 30; ++draw) xs.insert(spawner.GetRandomSpawnPoint().x);
        return xs;
    };
    EXPECT_THAT(drawMany(), ElementsAre(-14.5f, 10.5f, 15.5f)) << "10 away or more";

    // The circle's scale is the zone's radius, set here without starting the zone. A point must
    // lie at least 2 inside the edge, so a radius of 12 allows 10 from the centre; -14.5 is 24.5
    // away.
    Zone().SetPosition({10, 0, 0});
    Zone()._suddenDeathCircle->SetLocalScale(Vector3(12));
    EXPECT_THAT(drawMany(), testing::Not(testing::Contains(-14.5f)));
    Zone().SetPosition({6, 0, 0.5f});
    EXPECT_THAT(drawMany(), ElementsAre(10.5f, 15.5f)) << "the last 9.5 from the centre, 2 within the edge";
    Zone().SetPosition({4, 0, 0.5f});
    EXPECT_THAT(drawMany(), ElementsAre(10.5f)) << "the other 11.5 from the centre, in the zone's last 2";
    // No point lies in the zone now, yet a draw must still give a place. Thirty draws agree on one
    // point, so this fallback doesn't vary.
    Zone().SetPosition({0, 0, 100});
    player.SetPosition({-10, 0, 15});  // Far from the two points that are left.
    EXPECT_EQ(drawMany().size(), 1);
}

TEST_F(Field, CameraFollowsThroughAPauseAndFadesOnlyTheHighWallThatHidesThePlayer) {
    Character& player = SpawnPlayer("Als");
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy, which wouldn't show a later change of opacity.
    const auto addWall = [](Vector2 center, Layer layer) -> const Material& {
        return AddWall(center, {1, 1}, layer).Add<MeshRenderer>(std::make_shared<Mesh>()).material;
    };
    const Material& high = addWall({6, -1}, Layer::Obstacle_High);
    const Material& middle = addWall({6, -1}, Layer::Obstacle_Middle);

    TogglePause();
    player.SetPosition({6, 0, 0});
    RunFor(2);
    EXPECT_NEAR(GameScene::MainCamera()->Position().x, 6, 0.01f);
    EXPECT_THAT(GroundPoint(GameScene::MinimapCamera()->Position()), IsNear(Vector2(6, 0), 0.01f));
    EXPECT_FLOAT_EQ(high.Opacity(), 0.4f);
    EXPECT_EQ(middle.Opacity(), 1);

    player.SetPosition(kZero);
    RunFor(1);
    EXPECT_EQ(high.Opacity(), 1);
}

// The panels have a camera of their own, so that no wall hides them.
TEST_F(Field, EachCameraSeesOnlyItsOwnPartOfAFighter) {
    const Character& player = SpawnPlayer("Als");
    const Character& enemy = SpawnEnemy("Ari", {4, 0, 0});
    // Names the cameras whose layers include the object's. The UI camera is asked too, though no
    // result expects it, so a part that strayed into its view would fail.
    const auto seenBy = [](const SceneObject& object) {
        std::vector<std::string> cameras;
        for (const Ref<Camera>& camera : {GameScene::MainCamera(), GameScene::ObjectUICamera(),
                                          GameScene::UICamera(), GameScene::MinimapCamera()}) {
            if (camera->layers.Has(object.LayerNumber())) cameras.push_back(camera->Object().Name());
        }
        return cameras;
    };
    for (const Character* fighter : {&player, &enemy}) {
        EXPECT_THAT(seenBy(fighter->minimapIconRenderer->Object()), ElementsAre("MinimapCamera"));
        EXPECT_THAT(seenBy(fighter->_infoPanel->Object()), ElementsAre("PanelCamera"));
        EXPECT_THAT(seenBy(fighter->_characterModel->Object()), ElementsAre("MainCamera"));
    }
}

TEST_F(Field, KillFeedKeepsTheNewestRowsAndEmptiesFromTheTop) {
    SpawnPlayer("Als");
    KillLoger& feed = *GameScene::Instance()->killLogger;
    feed.maxLogCount = 3;
    feed.interval = 50;
    // Heights of the rows that have come to rest, since a row still sliding in has an x other than
    // 0. The multiset keeps duplicates, so two rows on one spot would show up.
    const auto rowPlaces = [&feed] {
        std::multiset<float> heights;
        for (const KillLogImage* row : feed.Object().FindAllInTree<KillLogImage>()) {
            if (row->IsActive() && row->rectBox->AnchoredPosition().x == 0) {
                heights.insert(std::round(row->rectBox->AnchoredPosition().y));
            }
        }
        return heights;
    };

    for (int row = 0; row < 4; ++row) Press(Key::Space);
    EXPECT_LT(rowPlaces().size(), 3) << "still sliding in";
    RunFor(3);
    EXPECT_THAT(rowPlaces(), ElementsAre(-100, -50, 0));
    EXPECT_EQ(feed.Object().Children().size(), 3);
    // The first removal falls between 3 and 3.5 s after the last row came. It takes the top row,
    // and the others keep their places until a new row arrives.
    RunFor(0.5f);
    EXPECT_THAT(rowPlaces(), ElementsAre(-100, -50));

    Press(Key::Space);
    RunFor(0.5f);
    EXPECT_THAT(rowPlaces(), ElementsAre(-100, -50, 0));
    RunFor(4.5f);
    EXPECT_THAT(rowPlaces(), testing::IsEmpty());
}

TEST_F(Field, KillFeedPicturesTheKillerAndTheFallenAndTheZoneForItsOwnKills) {
    // Kept in the order of spawning, so that a position here matches the index that Hit() takes
    // for the attacker.
    std::vector<Character*> fighters{&SpawnPlayer("Als")};
    for (const char* name : {"Ari", "Baba", "Bebee", "Wingky"}) {
        fighters.push_back(&SpawnEnemy(name, {6, 0, 6}));
    }
    struct Fall {
        const char* who;
        int fallen;
        int by;
        const char* killer;
        const char* victim;
    };
    // The player's own fall ends the match, so it comes last.
    const Fall falls[] = {
        {"the player fells an enemy", 1, kPlayerIdx, "als_head", "ari_head"},
        {"an enemy fells another", 2, 3, "bebee_head", "baba_head"},
        {"the zone fells an enemy", 3, SuddenDeath::kAttackerIdx, "kill_log_damagefield", "bebee_head"},
        {"an enemy fells the player", kPlayerIdx, 4, "wingky_head", "als_head"}};
    int row = 0;
    for (const auto& [who, fallen, by, killer, victim] : falls) {
        fighters.at(fallen)->Hit(by, 1e5f);
        const std::string path = Format("KillLog{}/", row++);
        EXPECT_EQ(PictureAt(path + "Killer"), killer) << who;
        EXPECT_EQ(PictureAt(path + "Victim"), victim) << who;
    }
}

TEST_F(Field, KillFeedRowThatClosesTheColumnUpShowsInItsPlaceBeforeItSlidesIn) {
    SpawnPlayer("Als");
    KillLoger& feed = *GameScene::Instance()->killLogger;
    feed.maxLogCount = 3;
    feed.interval = 50;
    using Places = std::multiset<std::pair<float, float>>;
    const auto rows = [&feed] {
        Places places;
        for (const KillLogImage* row : feed.Object().FindAllInTree<KillLogImage>()) {
            const Vector2 place = row->rectBox->AnchoredPosition();
            if (row->IsActive()) places.emplace(std::round(place.x), std::round(place.y));
        }
        return places;
    };

    for (int row = 0; row < 2; ++row) feed.AddKillLog(nullptr, nullptr);
    EXPECT_EQ(rows(), (Places{{-440, -50}, {-440, 0}})) << "rows that only join start at the left";
    RunFor(2.5f);
    feed.AddKillLog(nullptr, nullptr);
    EXPECT_EQ(rows(), (Places{{-440, -100}, {0, -50}, {0, 0}})) << "also half a second before the removals";
    // All three rows still stand 3.5 s after the first ones came, so adding a row starts the wait
    // for removals again.
    RunFor(1);

    struct Closing {
        const char* why;
        float wait;
        std::size_t rowsBefore;
    };
    for (const auto& [why, wait, rowsBefore] :
         {Closing{"a full feed", 0, 3}, Closing{"removals under way", 3.3f, 2}}) {
        // The second case waits 3.3 s on top of the seven frames run since the last row, about 3.5
        // s in all, by which time one row has gone.
        RunFor(wait);
        ASSERT_EQ(rows().size(), rowsBefore) << why;
        feed.AddKillLog(nullptr, nullptr);
        EXPECT_EQ(rows(), (Places{{0, -100}, {0, -50}, {0, 0}})) << why;
        // One frame later the new row is on its way in from -440, with a seventh of the path
        // behind it: 440 / 7 is about 63, which leaves -377. Six more frames, seven in all, bring
        // it to 0.
        RunFrames();
        EXPECT_EQ(rows(), (Places{{-377, -100}, {0, -50}, {0, 0}})) << why;
        RunFrames(6);
        EXPECT_EQ(rows(), (Places{{0, -100}, {0, -50}, {0, 0}})) << why;
    }
}

}  // namespace
}  // namespace thicket
