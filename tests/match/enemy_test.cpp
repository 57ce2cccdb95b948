#include <array>
#include <optional>
#include <set>

#include "match/ai/enemy_ctrl.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/lists.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/world_sprite.h"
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

// A marksman that stands still and whose shots do no harm, so that distances and hit points stay put.
void Sentry(CharacterData& row) {
    Marksman(row);
    row.moveSpeed = 0;
    row.wp1Damage = 0;
}

// Its shots fly slowly, so that an enemy sees them coming.
void SlowShooter(CharacterData& row) {
    Sturdy(row);
    row.wp1Range = 7;
    row.wp1FlySpeed = 6;
}

constexpr Vector3 kRunnerPlace{2.5f, 0, 1.5f};
constexpr int kFramesToATick = 4;  // At 30 frames a second, an enemy decides every third or fourth frame.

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

    Character& SpawnWithHp(std::string_view name, Vector3 position, int hp) {
        return SpawnEnemy(name, position, [hp](CharacterData& row) {
            Sturdy(row);
            row.hp = hp;
        });
    }

    // At a tenth of its hit points it runs from the player, slowly, so that each tick's new way off differs
    // from the one before.
    EnemyCtrl& UnleashRunner() {
        Character& runner = SpawnEnemy("Ari", kRunnerPlace, [](CharacterData& row) {
            Marksman(row);
            row.moveSpeed = 1;
        });
        runner.hp = 1000;
        EnemyCtrl& mind = MindOf(runner);
        mind.SetEnabled(true);
        return mind;
    }

    // Twelve sentries 3 round the player, each in sight of the player and of the others.
    std::vector<EnemyCtrl*> UnleashRingOfSentries() {
        std::vector<EnemyCtrl*> minds;
        for (int sentry = 0; sentry < 12; ++sentry) {
            const Vector3 place = AngleAxis(30.0f * static_cast<float>(sentry), kUp) * kForward * 3.0f;
            minds.push_back(&MindOf(SpawnEnemy("Ari", place, Sentry)));
            minds.back()->SetEnabled(true);
        }
        return minds;
    }

    // Not taking up the new destination, as in danger.
    static bool HoldsToItsWay(const EnemyCtrl& mind) { return mind.moveToLoc != mind.destination; }

    static const DefaultBullet* PlayersShot() {
        for (const DefaultBullet* shot : InFlight()) {
            if (shot->attackerIdx == kPlayerIdx) return shot;
        }
        return nullptr;
    }

    // Until the player's shot, flying along +x, is that far beyond the enemy, and then a tick more.
    void FlyOn(const EnemyCtrl& mind, float beyond) {
        RunUntil(
            [&mind, beyond] {
                const DefaultBullet* shot = PlayersShot();
                return shot == nullptr || shot->Position().x >= mind.Position().x + beyond;
            },
            2);
        RunFrames(kFramesToATick);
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

TEST_F(Enemies, SensorMindsOthersShotsNearerThanFiveOnTheGround) {
    Character& player = SpawnPlayer("Ari", SlowShooter);
    const Character& owner = SpawnEnemy("Ari", {0, 0, 10}, Marksman);
    const AISensor sensor(owner);
    player.QuickShoot({10, 0, 0});
    DefaultBullet& shot = *InFlight().at(0);
    const auto mindsAt = [&](float distance) {
        shot.SetPosition(owner.Position() + kRight * distance);
        return Contains(sensor.CurrentInRangeBulletList(), &shot);
    };
    EXPECT_TRUE(mindsAt(4.9f));
    EXPECT_FALSE(mindsAt(5));
    EXPECT_FALSE(mindsAt(5.5f));
}

// Red under a foe, on the ground and on the minimap, mint under the player.
TEST_F(Enemies, FoeIsRingedInItsOwnColour) {
    const Character& player = SpawnPlayer("Als");
    const Character& enemy = SpawnEnemy("Ari", {3, 0, 0});
    RunFrames();
    EXPECT_EQ(enemy.playerColorCircle->color, Color::Hex(0xFC3103));
    EXPECT_EQ(enemy.minimapIconRenderer->color, Color::Hex(0xFC3103));
    EXPECT_EQ(player.playerColorCircle->color, Color::Hex(0x16FED7));
}

// At 30 frames a second and a speed of 4, a step is 0.133 long, and the enemy stands within one and a half.
TEST_F(Enemies, EnemyStandsWithinAStepAndAHalfOfWhereItGoes) {
    SpawnPlayer("Als", Sturdy);
    EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {0, 0, 5}, Marksman));
    RunFrames();
    for (const auto& [distance, step] : {std::pair{0.19f, 0.0f}, {0.21f, 4.0f / 30}}) {
        mind.character->SetPosition({0, 0, 5});
        mind.Move({distance, 0, 5});
        EXPECT_NEAR(mind.Position().x, step, 0.001f) << distance << " off";
    }
}

// With nobody in sight, after its first wander, it walks to the patrol point at (10.5, 10.5) in the wide
// zone.
TEST_F(Enemies, EnemyWalksAtItsFullSpeedOnEveryFrame) {
    SpawnUnseenPlayer().SetPosition({15, 0, -15});
    const EnemyCtrl& mind = Unleash({0.5f, 0, 0.5f});
    RunFrames();
    SetZone(40);
    RunFor(3.5f);
    ASSERT_THAT(mind.destination, IsNear(Vector3(10.5f, 0, 10.5f), 0.01f));
    const Vector3 from = mind.Position();
    RunFrames(30);
    EXPECT_NEAR(Distance(mind.Position(), from), 4, 0.001f) << "a second at a speed of 4";
}

// A long frame and a short one: the first tick takes its time for two short ones, 0.08 s, and a weapon that
// starts a tenth of a second short of its reload is not ready yet.
TEST_F(Enemies, FirstShotAndThrowWaitATenthOfASecondOfTicks) {
    SpawnPlayer("Als", Sturdy);
    MindOf(SpawnEnemy("Ari", {3, 0, 0}, [](CharacterData& row) {
        Sentry(row);
        row.wp2Range = 5;
    })).SetEnabled(true);
    engine->Frame(0.07f);
    engine->Frame(0.04f);
    EXPECT_THAT(InFlight(), testing::IsEmpty());
    EXPECT_EQ(Find("GPL"), nullptr);
    RunFrames(kFramesToATick);
    EXPECT_THAT(InFlight(), testing::SizeIs(2)) << "a shot and a throw";
    EXPECT_NE(Find("GPL"), nullptr);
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

// Each draws its own share of its hit points, from a fifth to a half, at or below which it runs.
TEST_F(Enemies, EachEnemyRunsAtItsOwnShareOfItsHitPoints) {
    SpawnPlayer("Als", Sturdy);
    const std::vector<EnemyCtrl*> minds = UnleashRingOfSentries();
    RunFor(0.5f);
    const auto runningAt = [&minds](int hp) {
        for (EnemyCtrl* mind : minds) mind->character->hp = hp;
        return std::ranges::count_if(
            minds, [](const EnemyCtrl* mind) { return mind->CurrentMode() == Mode::Runaway; });
    };
    EXPECT_EQ(runningAt(1900), 12);
    const auto some = runningAt(3500);
    EXPECT_GT(some, 0);
    EXPECT_LT(some, 12);
    EXPECT_EQ(runningAt(5100), 0);
}

// Each draws its own share, from 15 % to 30 %, below which a fighter near it is worth a chase.
TEST_F(Enemies, EachEnemyChasesSomeoneWeakerThanItsOwnShareOfHitPoints) {
    Character& player = SpawnPlayer("Als", Sturdy);
    const std::vector<EnemyCtrl*> minds = UnleashRingOfSentries();
    const auto chasingAt = [&](int hp) {
        player.hp = hp;
        RunFor(0.2f);
        return std::ranges::count_if(
            minds, [](const EnemyCtrl* mind) { return mind->CurrentMode() == Mode::Chase; });
    };
    // A chase, once started, goes on: so from the strongest to the weakest.
    EXPECT_EQ(chasingAt(3100), 0);
    const auto some = chasingAt(2250);
    EXPECT_GT(some, 0);
    EXPECT_LT(some, 12);
    EXPECT_EQ(chasingAt(1400), 12);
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
    RunFor(0.3f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Search);
    EXPECT_THAT(Normalized(mind.destination - mind.Position()),
                IsNear(Normalized(weak.Position() - mind.Position()), 0.01f))
        << "the way the chased one was lost";
    RunFor(1.5f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Search);
    EXPECT_GT(mind.Position().z, 3);
    RunFor(0.6f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Battle);

    // Seen again, it is chased again, and lost again it is searched for only a second.
    weak.SetPosition(mind.Position() + kRight * 3.0f);
    weak.isVisible = true;
    RunFor(0.4f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Chase);
    weak.isVisible = false;
    RunFor(0.8f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Search);
    RunFor(0.4f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Battle);
}

TEST_F(Enemies, ChaseEndsWhenTheChasedFighterFalls) {
    const Character& player = SpawnPlayer("Als", Sturdy);
    Character& weak = SpawnEnemy("Baba", {3, 0, 4}, Sturdy);
    weak.hp = 1000;
    const EnemyCtrl& mind = Unleash({3, 0, 0});
    RunFor(0.4f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Chase);
    weak.Hit(kPlayerIdx, 1e5f);
    RunFor(0.3f);
    EXPECT_EQ(mind.CurrentMode(), Mode::Battle);
    EXPECT_EQ(mind.targetToMove, &player);
}

// 0.15 of its hit points at the most, a fighter is worth a chase to any enemy within 5.5, by a way shorter
// than 7.5.
TEST_F(Enemies, WeakFighterIsChasedOnlyWhenNearByAShortWay) {
    struct Weak {
        const char* why;
        Vector3 place;
        int wall;  // Its half length, in cells, across the way.
        bool isChased;
    };
    const Weak weaks[] = {{"5.4 off", {5.9f, 0, 0.5f}, 0, true},
                          {"5.6 off", {6.1f, 0, 0.5f}, 0, false},
                          {"4 off, 6.1 round a short wall", {4.5f, 0, 0.5f}, 1, true},
                          {"4 off, 7.9 round a longer wall", {4.5f, 0, 0.5f}, 2, false}};
    for (const auto& [why, place, wall, isChased] : weaks) {
        std::vector<std::pair<char, Vector2>> cells{{'S', {-5, -5}}, {'P', {9, 9}}, {'Z', {9, 0}}};
        for (int z = -wall; wall > 0 && z <= wall; ++z) cells.push_back({'T', {2, static_cast<float>(z)}});
        UseMap("", cells);
        SpawnPlayer("Als", Sturdy).SetPosition({0.5f, 0, -4.5f});
        SpawnWithHp("Baba", place, 1000).hp = 100;
        EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {0.5f, 0, 0.5f}, Sentry));
        mind.SetEnabled(true);
        RunFor(0.5f);
        EXPECT_EQ(mind.CurrentMode() == Mode::Chase, isChased) << why;
    }
}

TEST_F(Enemies, ShotComingAtItKeepsARunawayOnItsWayUntilTheShotHasFlownPast) {
    Character& player = SpawnPlayer("Ari", SlowShooter);
    EnemyCtrl& mind = UnleashRunner();
    mind.drawOfTen = [] { return 9; };
    RunFor(0.5f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Runaway);
    EXPECT_FALSE(HoldsToItsWay(mind));

    player.QuickShoot({-10, 0, 0});
    ASSERT_NE(PlayersShot(), nullptr);
    while (PlayersShot() != nullptr) {
        RunFrames();
        ASSERT_FALSE(HoldsToItsWay(mind)) << "a shot that flies away";
    }

    mind.character->SetPosition(kRunnerPlace);
    RunFrames(kFramesToATick);
    player.QuickShoot({10, 0, 0});
    FlyOn(mind, -1.5f);
    EXPECT_TRUE(HoldsToItsWay(mind)) << "coming";
    FlyOn(mind, 0.5f);
    ASSERT_NE(PlayersShot(), nullptr);
    EXPECT_FALSE(HoldsToItsWay(mind)) << "flown past";
}

// From the west, the player's shot comes at the runaway as it flies east.
TEST_F(Enemies, ShotComingFromTheWestKeepsARunawayOnItsWay) {
    Character& player = SpawnPlayer("Ari", SlowShooter);
    EnemyCtrl& mind = UnleashRunner();
    mind.drawOfTen = [] { return 9; };
    player.SetPosition({-4, 0, 0});
    RunFor(0.5f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Runaway);
    mind.character->SetPosition({-1, 0, 1.5f});
    RunFrames(kFramesToATick);
    player.QuickShoot({10, 0, 0});
    FlyOn(mind, -1.5f);
    EXPECT_TRUE(HoldsToItsWay(mind));
}

// A shot of a weapon that does not fly is minded whichever way it points.
TEST_F(Enemies, ShotThatStandsStillIsMindedWhereverItPoints) {
    Character& player = SpawnPlayer("Ari", [](CharacterData& row) {
        SlowShooter(row);
        row.wp1FlySpeed = 0;
    });
    EnemyCtrl& mind = UnleashRunner();
    mind.drawOfTen = [] { return 9; };
    RunFor(0.5f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Runaway);
    player.QuickShoot({-10, 0, 0});
    ASSERT_NE(PlayersShot(), nullptr);
    RunFrames(2 * kFramesToATick);
    EXPECT_TRUE(HoldsToItsWay(mind));
}

TEST_F(Enemies, ThreeDrawsInTenOverlookAShot) {
    Character& player = SpawnPlayer("Ari", SlowShooter);
    EnemyCtrl& mind = UnleashRunner();
    RunFor(0.5f);
    // For the draws 0 to 9.
    constexpr std::array kIsMinded{false, false, false, true, true, true, true, true, true, true};
    for (int draw = 0; draw < 10; ++draw) {
        mind.drawOfTen = [draw] { return draw; };
        mind.character->SetPosition(kRunnerPlace);
        RunFrames(kFramesToATick);
        player.QuickShoot({10, 0, 0});
        FlyOn(mind, -1.5f);
        EXPECT_EQ(HoldsToItsWay(mind), kIsMinded.at(draw)) << "draw " << draw;
        RunUntil([] { return PlayersShot() == nullptr; });
    }
}

TEST_F(Enemies, EachShotIsWeighedWithAWholeNumberFromZeroToNine) {
    SpawnPlayer("Als");
    const EnemyCtrl& mind = Unleash({5, 0, 0});
    std::set<int> draws;
    for (int shot = 0; shot < 200; ++shot) draws.insert(mind.drawOfTen());
    EXPECT_THAT(draws, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

// Hurt, it steps 2 away from the player when the player is nearer than 7; farther off nothing pushes it away,
// and it takes another of its eight points 2 off.
TEST_F(Enemies, RunawayStepsTwoAwayFromSomeoneNearerThanSeven) {
    SpawnPlayer("Als", Sturdy);
    EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {5, 0, 0}, Sentry));
    mind.SetEnabled(true);
    RunFor(0.3f);
    mind.character->hp = 1000;
    for (const auto& [distance, isPushed] : {std::pair{6.5f, true}, {7.5f, false}}) {
        mind.character->SetPosition({distance, 0, 0});
        RunFrames(kFramesToATick);
        ASSERT_EQ(mind.CurrentMode(), Mode::Runaway);
        const Vector3 step = mind.destination - mind.Position();
        EXPECT_NEAR(Length(step), 2, 0.001f);
        EXPECT_EQ(Distance(step, Vector3(2, 0, 0)) < 0.001f, isPushed) << distance << " off";
    }
}

TEST_F(Enemies, BetterTargetHasFewerHitPointsForTheLongerWayUnlessTheTargetIsWeak) {
    struct Pair {
        const char* why;
        Vector3 nearPlace;
        int nearHp;
        int nearFullHp;
        Vector3 farPlace;
        int farHp;
        bool takesTheFarOne;
    };
    // Seen from (0.5, 0.5), the nearer one becomes the move target first; the farther one is then better when
    // the target's hit points over its own, times its way over the target's, come to more than 1. Yet a
    // target down to a tenth of its hit points is not given up for a better one.
    const Pair pairs[] = {
        {"1000 / 1500 x 4 / 2 = 1.33", {2.5f, 0, 0.5f}, 1000, 1000, {0.5f, 0, 4.5f}, 1500, true},
        {"1000 / 2000 x 4 / 2 = 1", {2.5f, 0, 0.5f}, 1000, 1000, {0.5f, 0, 4.5f}, 2000, false},
        {"1000 / 2500 x 4 / 2 = 0.8", {2.5f, 0, 0.5f}, 1000, 1000, {0.5f, 0, 4.5f}, 2500, false},
        {"1000 / 4400 x 4 / 0.8 = 1.14, from a target close by",
         {1.3f, 0, 0.5f},
         1000,
         1000,
         {0.5f, 0, 4.5f},
         4400,
         true},
        {"100 / 100 x 6.5 / 5.6 = 1.16, weak target", {6.1f, 0, 0.5f}, 100, 1000, {0.5f, 0, 7}, 100, false},
    };
    for (const auto& [why, nearPlace, nearHp, nearFullHp, farPlace, farHp, takesTheFarOne] : pairs) {
        Restart();
        SpawnUnseenPlayer().SetPosition({15, 0, 15});
        Character& nearOne = SpawnWithHp("Baba", nearPlace, nearFullHp);
        nearOne.hp = nearHp;
        const Character& farOne = SpawnWithHp("Bebee", farPlace, farHp);
        EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {0.5f, 0, 0.5f}, Sentry));
        mind.SetEnabled(true);
        RunFor(0.5f);
        ASSERT_NE(mind.targetToMove, nullptr) << why;
        EXPECT_EQ(mind.targetToMove->gameData.name, (takesTheFarOne ? farOne : nearOne).gameData.name) << why;
    }
}

// It stands 5 off along +x and decides every third frame, so it plans every ninth: a point drawn from those
// of the two rings round the player that lie on its own side, within 45 degrees of the way back to it.
TEST_F(Enemies, LoneTargetIsBattledFromARingPointOnTheEnemysOwnSideDrawnEveryThirdTick) {
    const Character& player = SpawnPlayer("Als", Sturdy);
    EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {5, 0, 0}, Sentry));
    mind.SetEnabled(true);
    std::vector<int> plans;
    std::set<float> radii;
    Vector3 destination = mind.destination;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        if (mind.destination == destination) continue;
        destination = mind.destination;
        plans.push_back(frame);
        const Vector2 offset = GroundPoint(destination - player.Position());
        radii.insert(std::round(Length(offset) * 1000) / 1000);
        EXPECT_LE(std::abs(glm::degrees(std::atan2(offset.y, offset.x))), 45.001f) << "frame " << frame;
    }
    ASSERT_GT(plans.size(), 5);
    for (const int frame : plans) EXPECT_EQ((frame - plans.front()) % 9, 0) << "frame " << frame;
    ASSERT_EQ(radii.size(), 2);
    EXPECT_NEAR(*radii.rbegin() - *radii.begin(), 0.3f, 0.002f);
}

// The weak one at (-3.5, 0.5) is chased from (1.5, 0.5), 5 off; a second fighter in sight lets it be weighed.
TEST_F(Enemies, ChaseRingsStandHalfAUnitFartherOutRoundATargetWithinTheChaseRange) {
    SpawnUnseenPlayer().SetPosition({15, 0, 15});
    Character& weak = SpawnWithHp("Baba", {-3.5f, 0, 0.5f}, 1000);
    weak.hp = 100;
    SpawnEnemy("Bebee", {1.5f, 0, 4.5f}, Sturdy);
    EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {1.5f, 0, 0.5f}, Sentry));
    mind.SetEnabled(true);
    RunFor(0.7f);
    ASSERT_EQ(mind.CurrentMode(), Mode::Chase);
    ASSERT_EQ(mind.targetToMove, &weak);

    // The outer ring, on the way straight back: the chase range, drawn from 3 to 4, and 0.3.
    const float outerRing = GroundDistance(mind.destination, weak.Position());
    EXPECT_NEAR(outerRing, 3.8f, 0.5f);
    EXPECT_NEAR(mind.destination.z, 0.5f, 0.01f);

    struct Place {
        const char* why;
        float distance;
        float ring;
    };
    // Within the chase range, the inner ring, the rings stand farther out. Seen 8 off, the target is too far
    // to push the enemy away, and it takes the ring point nearest itself, straight back again.
    const Place places[] = {{"2 off, within any chase range", 2, outerRing + 0.5f},
                            {"between the rings", outerRing - 0.25f, outerRing},
                            {"just within the inner ring", outerRing - 0.35f, outerRing + 0.5f},
                            {"8 off", 8, outerRing}};
    for (const auto& [why, distance, ring] : places) {
        mind.character->SetPosition({-3.5f + distance, 0, 0.5f});
        RunFrames(9);  // It plans every third tick, and so every ninth frame.
        EXPECT_NEAR(GroundDistance(mind.destination, weak.Position()), ring, 0.001f) << why;
        EXPECT_NEAR(mind.destination.z, 0.5f, 0.001f) << why;
    }
}

TEST_F(Enemies, MoreThanThreeNearInAChaseOrTwoInABattleMakeTheEnemyStepTwoAwayRatherThanCircle) {
    struct Crowd {
        const char* why;
        bool isChase;
        int others;
        bool isCrowded;
    };
    // Near: the target, the fighter that lets it be weighed, and the others.
    const Crowd crowds[] = {{"chase among 3", true, 1, false},
                            {"chase among 4", true, 2, true},
                            {"battle among 2", false, 0, false},
                            {"battle among 3", false, 1, true}};
    const Vector3 othersPlaces[] = {{1.5f, 0, -5.5f}, {-2.5f, 0, 5.5f}};
    for (const auto& [why, isChase, others, isCrowded] : crowds) {
        Restart();
        SpawnUnseenPlayer().SetPosition({15, 0, 15});
        Character& target = SpawnWithHp("Baba", {-3.5f, 0, 0.5f}, 1000);
        if (isChase) target.hp = 100;
        SpawnEnemy("Bebee", {1.5f, 0, 4.5f}, Sturdy);
        for (int other = 0; other < others; ++other) SpawnEnemy("Wingky", othersPlaces[other], Sturdy);
        EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {1.5f, 0, 0.5f}, Sentry));
        mind.SetEnabled(true);
        RunFor(0.7f);
        ASSERT_EQ(mind.CurrentMode(), isChase ? Mode::Chase : Mode::Battle) << why;
        ASSERT_EQ(mind.targetToMove, &target) << why;
        if (isCrowded) {
            EXPECT_THAT(mind.destination, IsNear(Vector3(3.5f, 0, 0.5f), 0.01f)) << why;
        } else {
            EXPECT_NEAR(GroundDistance(mind.destination, target.Position()), 3.8f, 0.5f) << why << ": a ring";
            EXPECT_NEAR(mind.destination.z, 0.5f, 0.001f) << why << ": straight back from the target";
        }
    }
}

// Walls all round leave no point to step to, round the target or round the enemy itself, and the enemy keeps
// the destination that it had.
TEST_F(Enemies, WallsAllRoundLeaveTheEnemyOnItsWay) {
    for (const bool isTheEnemyWalledIn : {false, true}) {
        Restart();
        const Character& player = SpawnPlayer("Als", Sturdy);
        EnemyCtrl& mind = MindOf(SpawnEnemy("Ari", {5, 0, 0}, Sentry));
        mind.SetEnabled(true);
        RunFor(0.5f);
        const Vector3 kept = mind.destination;
        const Vector2 center = GroundPoint(isTheEnemyWalledIn ? mind.Position() : player.Position());
        for (const Vector2& side :
             {Vector2(1.5f, 0), Vector2(-1.5f, 0), Vector2(0, 1.5f), Vector2(0, -1.5f)}) {
            AddWall(center + side, side.x == 0 ? Vector2(3.2f, 0.2f) : Vector2(0.2f, 3.2f));
        }
        if (isTheEnemyWalledIn) mind.character->hp = 1000;
        RunFor(1);
        EXPECT_EQ(mind.CurrentMode(), isTheEnemyWalledIn ? Mode::Runaway : Mode::Battle);
        EXPECT_EQ(mind.destination, kept) << (isTheEnemyWalledIn ? "running" : "battling");
    }
}

TEST_F(Enemies, ThrowAtSomeoneJustBeyondReachLandsAtTheFullThrowRange) {
    struct Throw {
        const char* why;
        float distance;
        std::optional<Vector2> landing;
    };
    // The player stands at the origin, the thrower that far along +x, and it throws 5 far.
    const Throw throws[] = {
        {"within reach", 4, Vector2(0, 0)}, {"0.8 beyond", 5.8f, Vector2(0.8f, 0)}, {"1.2 beyond", 6.2f, {}}};
    for (const auto& [why, distance, landing] : throws) {
        Restart();
        SpawnPlayer("Als", Sturdy);
        MindOf(SpawnEnemy("Ari", {distance, 0, 0}, [](CharacterData& row) {
            Sentry(row);
            row.wp2Range = 5;
        })).SetEnabled(true);
        RunFor(0.3f);
        const SceneObject* mark = Find("GPL");
        if (!landing) {
            EXPECT_EQ(mark, nullptr) << why;
        } else if (mark == nullptr) {
            ADD_FAILURE() << why << ": nothing thrown";
        } else {
            EXPECT_THAT(GroundPoint(mark->Position()), IsNear(*landing, 0.01f)) << why;
        }
    }
}

// It shoots 7 far and aims up to 2 beyond, between its shots. It has shot at the player once, as it came in
// sight, and then the player stands that far off.
TEST_F(Enemies, EnemyTakesAimAtSomeoneUpToTwoBeyondItsReachBetweenShots) {
    struct Aim {
        const char* why;
        float distance;
        float throwRange;
        bool aims;
    };
    // A throw that reloads as fast as the shot comes with it, and then the enemy waits for the throw.
    const Aim aims[] = {{"within reach", 6, -1, true},
                        {"1.5 beyond", 8.5f, -1, true},
                        {"2.5 beyond", 9.5f, -1, false},
                        {"throwing with each shot", 4, 5, false}};
    for (const auto& [why, distance, throwRange, isAiming] : aims) {
        Restart();
        Character& player = SpawnPlayer("Als", Sturdy);
        const float start = std::min(distance, 7.0f);
        const Character& enemy = SpawnEnemy("Ari", {start, 0, 0}, [throwRange](CharacterData& row) {
            Sentry(row);
            row.wp2Range = throwRange;
            row.wp2Reload = 1;
            row.wp2Damage = 0;
        });
        MindOf(enemy).SetEnabled(true);
        RunFrames(kFramesToATick);
        ASSERT_THAT(InFlight(), testing::Not(testing::IsEmpty())) << why;
        player.SetPosition({start - distance, 0, 0});
        RunFor(0.3f);
        EXPECT_EQ(enemy.currentAttackInput == AttackInputType::AIM, isAiming) << why;
        EXPECT_THAT(enemy._attackRangeVector, IsNear(isAiming ? Vector3(-distance, 0, 0) : kZero, 0.001f))
            << why;
    }
}

// It shoots 4 far and throws 6 far, both at once as the player comes in sight 3 off; then the player stands
// 7.5 off, beyond the reach of both and within two of the throw's. The shot reloads in 1.05 s, and from then
// on the throw is next: the enemy aims it once the throw has reloaded for longer than the shot takes.
TEST_F(Enemies, EnemyAimsItsThrowOnceItHasReloadedForLongerThanItsShotTakes) {
    struct Aim {
        const char* why;
        float throwReload;
        bool aims;
    };
    const Aim aims[] = {{"reloading with the shot", 1.05f, true}, {"reloaded in 0.5 s", 0.5f, false}};
    for (const auto& [why, throwReload, isAiming] : aims) {
        Restart();
        Character& player = SpawnPlayer("Als", Sturdy);
        const Character& enemy = SpawnEnemy("Ari", {3, 0, 0}, [throwReload](CharacterData& row) {
            Sentry(row);
            row.wp1Range = 4;
            row.wp1Reload = 1.05f;
            row.wp2Range = 6;
            row.wp2Reload = throwReload;
            row.wp2Damage = 0;
        });
        MindOf(enemy).SetEnabled(true);
        RunFrames(kFramesToATick);
        ASSERT_THAT(InFlight(), testing::SizeIs(2)) << why << ": a shot and a throw";
        player.SetPosition({-4.5f, 0, 0});
        RunFor(1.5f);
        EXPECT_EQ(Distance(enemy._attackRangeVector, Vector3(-7.5f, 0, 0)) < 0.001f, isAiming) << why;
        EXPECT_EQ(enemy.currentAttackInput == AttackInputType::AIM, isAiming) << why;
    }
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

TEST_F(Enemies, EnemiesStandStillOnceTheMatchIsOver) {
    Character& player = SpawnPlayer("Als", Sturdy);
    const EnemyCtrl& mind = Unleash({6, 0, 0});
    RunFor(1);
    player.Hit(1, 1e5f);
    ASSERT_EQ(GameScene::State(), GameState::GameOver);
    const Vector3 place = mind.Position();
    RunFor(1);
    EXPECT_EQ(mind.Position(), place);
}

// Two dozen slow enemies that nobody sees walk for the patrol point at (10.5, 10.5), far off, in a zone as
// wide as the map. Each first wanders for 3 s about where it stands, to a new point within 3 of it every 1.1
// s, then walks on for 5 to 8 s, which it draws, and wanders again.
TEST_F(Enemies, PatrolWandersThreeSecondsThenWalksFiveToEight) {
    SpawnUnseenPlayer().SetPosition({15, 0, -15});
    std::vector<EnemyCtrl*> minds;
    for (int enemy = 0; enemy < 24; ++enemy) {
        Character& walker =
            SpawnEnemy("Ari", {-15, 0, -15 + 1.25f * static_cast<float>(enemy)}, [](CharacterData& row) {
                Marksman(row);
                row.moveSpeed = 1;
            });
        walker.isVisible = false;
        minds.push_back(&MindOf(walker));
        minds.back()->SetEnabled(true);
    }
    RunFrames();
    SetZone(40);

    struct Turn {
        float time;
        Vector3 destination;
        Vector3 place;
    };
    std::vector<std::vector<Turn>> turns(minds.size());
    for (int frame = 1; frame < 30 * 13; ++frame) {
        RunFrames();
        for (std::size_t enemy = 0; enemy < minds.size(); ++enemy) {
            const EnemyCtrl& mind = *minds[enemy];
            const Vector3 last = turns[enemy].empty() ? kZero : turns[enemy].back().destination;
            if (mind.destination != last) {
                turns[enemy].push_back({static_cast<float>(frame) / 30, mind.destination, mind.Position()});
            }
        }
    }

    const Vector3 patrolPoint(10.5f, 0, 10.5f);
    std::vector<float> walks;
    for (const std::vector<Turn>& turn : turns) {
        ASSERT_GE(turn.size(), 6);
        EXPECT_EQ(turn[0].destination, patrolPoint);
        const Vector3 center = turn[1].place;  // A step from where the wander began.
        for (int wander = 1; wander <= 3; ++wander) {
            EXPECT_LE(GroundDistance(turn[wander].destination, center), 3.05f) << "wander point " << wander;
            EXPECT_NEAR(turn[wander].time - turn[1].time, static_cast<float>(wander - 1), 0.05f);
        }
        EXPECT_EQ(turn[4].destination, patrolPoint);
        EXPECT_NEAR(turn[4].time - turn[1].time, 3, 0.1f);
        EXPECT_NE(turn[5].destination, patrolPoint);
        walks.push_back(turn[5].time - turn[4].time);
    }
    EXPECT_GE(std::ranges::min(walks), 4.95f);
    EXPECT_LT(std::ranges::min(walks), 6);
    EXPECT_GT(std::ranges::max(walks), 7);
    EXPECT_LE(std::ranges::max(walks), 8.1f);
}

// From the zone's centre, a patrol point is taken when it lies within the zone by more than the body's
// radius, 0.36, and, while the zone is wider than 10.03, by more than the way it closes in 7 s, 1.94, as
// well.
TEST_F(Enemies, PatrolTakesOnlyAPointThatTheZoneLeavesAlone) {
    struct Point {
        const char* why;
        float zoneWidth;
        float distance;
        bool isTaken;
    };
    const Point points[] = {{"closing, within the margin", 14, 11.65f, true},
                            {"closing, in the margin", 14, 11.75f, false},
                            {"closed, within the body's radius", 10, 9.6f, true},
                            {"closed, by the edge", 10, 9.7f, false}};
    for (const auto& [why, zoneWidth, distance, isTaken] : points) {
        Restart();
        SpawnUnseenPlayer().SetPosition({15, 0, -15});
        const Vector3 center(10.5f - distance, 0, 10.5f);
        const EnemyCtrl& mind = Unleash(center);
        RunFrames();
        SetZone(zoneWidth, center);
        RunFrames(kFramesToATick);
        EXPECT_EQ(mind.destination == Vector3(10.5f, 0, 10.5f), isTaken) << why;
    }
}

// Walking to the patrol point at (10.5, 10.5), it stops within a step and a half of it, 0.2, yet has come
// there only within 0.1, when it draws the next point and wanders.
TEST_F(Enemies, PatrolArrivesWithinATenthOfItsPoint) {
    SpawnUnseenPlayer().SetPosition({15, 0, -15});
    const EnemyCtrl& mind = Unleash({0.5f, 0, 0.5f});
    RunFrames();
    SetZone(40);
    const Vector3 patrolPoint(10.5f, 0, 10.5f);
    RunFor(3.5f);
    ASSERT_EQ(mind.destination, patrolPoint);

    mind.character->SetPosition(patrolPoint + kRight * 0.15f);
    RunFor(1);
    EXPECT_EQ(mind.Position(), patrolPoint + kRight * 0.15f);
    EXPECT_EQ(mind.destination, patrolPoint);
    mind.character->SetPosition(patrolPoint + kRight * 0.05f);
    RunFrames(kFramesToATick);
    EXPECT_NE(mind.destination, patrolPoint);
    EXPECT_LE(GroundDistance(mind.destination, patrolPoint), 3.05f);
}

// Set down by the patrol point it walks to, time and again, the enemy draws its next one of the two, wanders
// for 3 s and walks to that one; not every draw is the point it came to.
TEST_F(Enemies, PatrolDrawsItsNextPointOnArrivalAndWandersThreeSecondsFirst) {
    const Vector3 east(10.5f, 0, 10.5f);
    const Vector3 west(-10.5f, 0, 10.5f);
    UseMap("", {{'S', {0, 0}}, {'P', GroundPoint(east)}, {'P', GroundPoint(west)}, {'Z', {0, -2}}});
    SpawnUnseenPlayer().SetPosition({15, 0, -15});
    const EnemyCtrl& mind = Unleash({0, 0, -10});
    RunFrames();
    SetZone(40);
    RunFor(3.4f);
    int drawnAnew = 0;
    for (int arrival = 0; arrival < 8; ++arrival) {
        const Vector3 cameTo = mind.destination;
        ASSERT_THAT(cameTo, testing::AnyOf(east, west));
        mind.character->SetPosition(cameTo + kRight * 0.05f);
        RunFor(2.8f);
        EXPECT_THAT(mind.destination, testing::Not(testing::AnyOf(east, west))) << "wandering";
        RunFor(0.4f);
        drawnAnew += mind.destination != cameTo;
    }
    EXPECT_GT(drawnAnew, 0);
}

// The zone takes the point that a wandering enemy means to walk to next, and leaves it another. The enemy
// takes that one as it wanders again, even when it has not come to its last wander point, as here, set down
// 0.15 by it.
TEST_F(Enemies, PatrolWhosePointTheZoneTakesDrawsASafeOne) {
    const Vector3 east(10.5f, 0, 0.5f);
    const Vector3 west(-10.5f, 0, 0.5f);
    UseMap("", {{'S', {0, 0}}, {'P', GroundPoint(east)}, {'P', GroundPoint(west)}, {'Z', {0, -2}}});
    SpawnUnseenPlayer().SetPosition({15, 0, -15});
    const EnemyCtrl& mind = Unleash({0, 0, 0.5f});
    // 9 wide, it leaves points within 8.64 of its centre, here the way east or the way west.
    RunFrames();
    SetZone(9, Vector3(2, 0, 0.5f));
    RunFrames(kFramesToATick);
    ASSERT_EQ(mind.destination, east) << "its first patrol point, set aside as it wanders";
    RunFor(1.5f);
    SetZone(9, Vector3(-2, 0, 0.5f));
    RunFor(1.8f);
    const Vector3 lastWanderPoint = mind.destination;
    EXPECT_NE(lastWanderPoint, east);
    mind.character->SetPosition(lastWanderPoint + kRight * 0.15f);
    RunFor(8.2f + 3.2f);  // The longest walk, and a wander.
    EXPECT_EQ(mind.destination, west);
}

TEST_F(Enemies, EnemyThatLosesSightOfEveryoneSetsOutForAPatrolPoint) {
    Character& player = SpawnPlayer("Als", Sturdy);
    const EnemyCtrl& mind = Unleash({4, 0, 0});
    RunFrames();
    SetZone(40);
    RunFor(4);
    ASSERT_EQ(mind.CurrentMode(), Mode::Battle);
    player.isVisible = false;
    RunFrames(kFramesToATick);
    EXPECT_EQ(mind.CurrentMode(), Mode::Patrol);
    EXPECT_EQ(mind.destination, Vector3(10.5f, 0, 10.5f));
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
    SetZone(14);
    RunUntil([&] { return Distance(mind.Position(), Vector3(6.5f, 0, 0.5f)) < 0.5f; }, 20);
    EXPECT_EQ(mind.CurrentMode(), Mode::Patrol);
    for (int second = 0; second < 60; ++second) {
        RunFor(1);
        ASSERT_LT(Length(mind.Position()), 14);
    }
}

}  // namespace
}  // namespace thicket
