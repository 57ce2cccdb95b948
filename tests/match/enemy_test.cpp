#include "match/ai/enemy_ctrl.h"
#include "match/game_scene.h"
#include "platform/lists.h"
#include "support/arena.h"

namespace thicket {
namespace {

using Mode = EnemyCtrl::Mode;

void Sturdy(CharacterData& row) {
    row.hp = 10'000;
    row.hpRegen = 0;
}

// It sees and shoots 7 far, once a second for 10, and its throws do nothing.
void Marksman(CharacterData& row) {
    Sturdy(row);
    row.moveSpeed = 4;
    row.wp1Range = 7;
    row.wp1Reload = 1;
    row.wp1Damage = 10;
    row.wp1FlySpeed = 18;
    row.wp2Range = -1;
}

class Enemies : public Arena {
protected:
    EnemyCtrl& Unleash(Vector3 position) {
        EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", position, Marksman));
        mind.SetEnabled(true);
        return mind;
    }

    Character& SpawnUnseenPlayer() {
        Character& player = SpawnPlayer("Als", Sturdy);
        player.isVisible = false;
        return player;
    }
};

TEST_F(Enemies, SensorNoticesWithinWeaponRangeAndLosesAtEighteenOrInCover) {
    Character& player = SpawnPlayer("Als");
    Character& owner = SpawnEnemy("Ari", kZero, Marksman);
    AISensor sensor(owner);
    const auto sensesAt = [&](float distance) {
        player.SetPosition(kRight * distance);
        sensor.FlowTime();
        return Contains(sensor.CurrentInnerRangeCharacterList(), &player);
    };
    EXPECT_FALSE(sensesAt(7.1f));
    EXPECT_TRUE(sensesAt(7));
    EXPECT_TRUE(sensesAt(18));
    EXPECT_FALSE(sensesAt(18.1f));
    EXPECT_FALSE(sensesAt(10));

    player.isBush = true;
    EXPECT_FALSE(sensesAt(1));
    owner.isBush = true;
    EXPECT_TRUE(sensesAt(1.8f));
    EXPECT_FALSE(sensesAt(2));
    player.isBushAttack = true;
    EXPECT_TRUE(sensesAt(5));
    player.isVisible = false;
    EXPECT_FALSE(sensesAt(5));
}

TEST_F(Enemies, LoneTargetIsCircledAndShotAtUntilTheEnemyIsHurtAndRuns) {
    const Character& player = SpawnPlayer("Als", Sturdy);
    const EnemyCtrl& mind = Unleash({6, 0, 0});
    RunFor(5);
    EXPECT_EQ(mind.CurrentMode(), Mode::Battle);
    EXPECT_NEAR(Length(mind.Position()), 3.8f, 1.5f);
    EXPECT_EQ(player.gameData.hp - player.hp, 50);

    mind.character->hp = 1000;
    RunFor(1);
    EXPECT_EQ(mind.CurrentMode(), Mode::Runaway);
    EXPECT_GT(Length(mind.Position()), 5.5f);
}

TEST_F(Enemies, WeakFighterIsChasedThenSearchedForThenGivenUp) {
    SpawnPlayer("Als", Sturdy);
    Character& weak = SpawnEnemy("Baba", {3, 0, 4}, Sturdy);
    weak.hp = 1000;
    const EnemyCtrl& mind = Unleash({3, 0, 0});
    RunFor(0.4f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Chase);
    EXPECT_EQ(mind.targetToMove, &weak);

    weak.isVisible = false;
    RunFor(1.8f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Search);
    EXPECT_GT(mind.Position().z, 3);
    RunFor(0.6f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Battle);
}

TEST_F(Enemies, EnemiesFightEachOther) {
    SpawnUnseenPlayer().SetPosition({-15, 0, -15});
    const Character& first = *Unleash({3, 0, 0}).character;
    const Character& second = *Unleash({7, 0, 0}).character;
    RunFor(15);
    EXPECT_LT(first.hp, 10'000);
    EXPECT_LT(second.hp, 10'000);
}

TEST_F(Enemies, PauseDoesNotReloadTheirWeapons) {
    const Character& player = SpawnPlayer("Als", Sturdy);
    Unleash({2, 0, 0});
    RunUntil([&] { return player.hp < 10'000; });
    TogglePause();
    RunFor(5);
    TogglePause();
    RunFor(0.6f);
    EXPECT_EQ(player.hp, 9990);
}

TEST_F(Enemies, PatrolFindsItsWayRoundWallsAndKeepsToTheClosingZone) {
    std::vector<std::pair<char, Vector2>> cells{
        {'S', {0, 0}}, {'P', {6, 0}}, {'P', {-18, -18}}, {'Z', {9, 0}}};
    for (const float z : {-3, -2, -1, 0, 1, 2, 3}) cells.push_back({'T', {1, z}});
    for (const float x : {-2, -1, 0}) cells.insert(cells.end(), {{'T', {x, 3}}, {'T', {x, -3}}});
    UseMap("", cells);
    SpawnUnseenPlayer().SetPosition({15, 0, 15});
    const EnemyCtrl& mind = Unleash({0, 0, 0.5f});
    RunFrames();

    // After it has started: its view of the zone must follow.
    GameScene::Instance()->_suddenDeath->_suddenDeathCircle->SetLocalScale(Vector3(14));
    RunUntil([&] { return Distance(mind.Position(), Vector3(6.5f, 0, 0.5f)) < 0.5f; }, 20);
    EXPECT_EQ(mind.CurrentMode(), Mode::Patrol);
    for (int second = 0; second < 60; ++second) {
        RunFor(1);
        ASSERT_LT(Length(mind.Position()), 14);
    }
}

}  // namespace
}  // namespace thicket
