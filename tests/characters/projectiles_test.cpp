/*
 * Tests what fighters shoot and throw: the spread of several shots, what a shot touches, what
 * stops it, blasts, poison, bursts and reloads. Most tests change a row of the fighter's table
 * where needed, place enemies along or beside the line of fire, shoot, let frames pass, and
 * compare each fighter's loss with kShot, the damage of one plain hit. Others look at the
 * projectiles in flight, in the order they left. Projectiles come from a pool, so some tests shoot
 * twice to show that a used one starts afresh.
 */
#include <array>
#include <set>

#include "characters/weapons/grenade_pre_location.h"
#include "characters/weapons/shooters.h"
#include "characters/weapons/spread.h"
#include "content/fighters/roster_table.h"
#include "fight.h"
#include "platform/engine.h"

namespace thicket {
namespace {

using Projectiles = Fight;

TEST(Spread, TheMiddleShotComesFirstAndTheRestFromLeftToRight) {
    // An odd count has a middle shot, which goes first. An even one lies evenly about zero: four
    // shots leave three gaps of 0.5, 1.5 in all, so they begin at -0.75.
    EXPECT_THAT(RowOffsets(3, 0.5f), ElementsAre(0, -0.5f, 0.5f));
    EXPECT_THAT(RowOffsets(4, 0.5f), ElementsAre(-0.75f, -0.25f, 0.25f, 0.75f));
    EXPECT_THAT(RowOffsets(-2, 0.5f), IsEmpty());
    // The angle is that of the whole fan: four shots leave three gaps of 30 / 3 = 10 degrees. A
    // single shot has no gap to divide by and goes straight ahead.
    EXPECT_THAT(FanAngles(4, 30), ElementsAre(-15, -5, 5, 15));
    EXPECT_THAT(FanAngles(1, 30), ElementsAre(0));
}

class EveryFighter : public Fight, public testing::WithParamInterface<FighterKit> {};

TEST_P(EveryFighter, HitsTheFirstFighterInLineOverALowWall) {
    Character& player = Player(std::string(GetParam().name));
    AddWall({0, 2}, {4, 1}, Layer::Obstacle_Low);
    Character& first = Enemy({0, 0, 4});
    // It stands 2.5 behind the first, beyond a blast of 1.3, so the same check holds for Rozi's
    // shells.
    Character& second = Enemy({0, 0, 6.5f});
    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(first), kShot);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_EQ(Lost(player), 0);
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_EQ(PlayingParticles("trail"), 0);
}

TEST_P(EveryFighter, RevealsItselfAndReloadsOnlyWithAHeavyShot) {
    // A fighter added to the roster runs through these tests by itself, but if its shot is heavy
    // its name must also be added here.
    const std::set<std::string_view> heavy{"Als", "Ari", "Baba", "Bebee", "Bency", "Doogie", "Wingky", "Zed"};
    const std::string name(GetParam().name);
    Character& player = Player(name);
    player.isBush = true;
    player.Shoot();
    EXPECT_EQ(player.isBushAttack, heavy.contains(name));
    EXPECT_EQ(StickIsCooling(0), heavy.contains(name));

    player.QuickThrow({0, 0, 4});
    // A heavy shot has already set this flag, so it is the other fighters who show that the throw
    // reveals too.
    EXPECT_EQ(player.isBushAttack, name != "Doori");
    EXPECT_EQ(StickIsCooling(1), name != "Doori");
}

TEST_P(EveryFighter, TurnsToWhatItQuicklyShootsOrThrowsAtAndKeepsNoAimAfterwards) {
    Character& player = Player(std::string(GetParam().name));
    player.currentAttackType = AttackType::Normal;  // As the stick leaves them when it is let go.
    // An old aim to the left, which neither the quick shot nor the later facing may follow.
    player._attackRangeVector = -kRight;
    player.QuickShoot({0, 0, -4});
    EXPECT_THAT(player.Facing(), IsNear(-kForward, 0.01f));
    Walk(player, kRight, 1.5f);
    EXPECT_THAT(player.Facing(), IsNear(kRight, 0.01f));
    // The throw takes a place and not a direction, and by now he has walked away from zero.
    player.QuickThrow(player.Position() + kForward * 4.0f);
    EXPECT_THAT(player.Facing(), IsNear(kForward, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryFighter, testing::ValuesIn(Roster().begin(), Roster().end()),
                         [](const auto& kit) { return std::string(kit.param.name); });

// A shot touches a fighter whose hit trigger, 0.45 wide, comes within its own radius of its line.
struct GrazeCase {
    const char* fighter;
    float touchedAt;  // To the side of the line,
    float missedAt;   // and a little farther, on the other side and nearer.
};

class Graze : public Fight, public testing::WithParamInterface<GrazeCase> {};

TEST_P(Graze, AShotHitsOnlyThoseItTouchesBesideItsLine) {
    Character& player = Player(GetParam().fighter);
    // The one to be missed stands nearer. If the shot hit it, it would end there and the farther
    // one would go unhurt, so both checks would fail.
    Character& missed = Enemy({-GetParam().missedAt, 0, 3});
    Character& touched = Enemy({GetParam().touchedAt, 0, 5});
    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(missed), 0);
    EXPECT_EQ(Lost(touched), kShot);
}

// 0.45 plus the shot's own radius must lie between the two numbers, which puts Kkomi's radius
// between 0.17 and 0.23 and Baba's between 0.22 and 0.28.
INSTANTIATE_TEST_SUITE_P(Roster, Graze,
                         testing::Values(GrazeCase{"Kkomi", 0.62f, 0.68f}, GrazeCase{"Baba", 0.67f, 0.73f}),
                         [](const auto& graze) { return std::string(graze.param.fighter); });

// Three shots, with a spacing of 0.5 in a row and a whole angle of 40 degrees in a fan.
struct VolleyCase {
    const char* name;
    std::array<float, 3> across;  // From the muzzle, to the right,
    std::array<float, 3> angles;  // and off the facing, in the order they leave.
};

class Volley : public Fight, public testing::WithParamInterface<VolleyCase> {};

TEST_P(Volley, SpreadsItsShotsAsItsTableSays) {
    // Spacing and angle are both set for each fighter, so a case also shows that a row ignores the
    // angle and a fan the spacing.
    Character& player = Player(GetParam().name, [](CharacterData& row) {
        row.wp1ShotCount = 3;
        row.wp1MultyDist = 0.5f;
        row.wp1MultyAngle = 40;
    });
    const Vector3 muzzle = player._mainAttackPoints.front()->Position();
    player.Shoot();
    // Read before any frame has run, while the shots are still where they left the muzzle.
    const std::vector<DefaultBullet*> volley = InFlight();
    ASSERT_THAT(volley, SizeIs(3));
    for (std::size_t shot = 0; shot < volley.size(); ++shot) {
        EXPECT_THAT(volley[shot]->Position() - muzzle, IsNear(kRight * GetParam().across[shot], 0.001f))
            << shot;
        EXPECT_THAT(volley[shot]->Object().Forward(),
                    IsNear(AngleAxis(GetParam().angles[shot], kUp) * kForward, 0.001f))
            << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, Volley,
                         testing::Values(VolleyCase{"Bebee", {0, -0.5f, 0.5f}, {0, 0, 0}},
                                         VolleyCase{"Bency", {0, -0.5f, 0.5f}, {0, 0, 0}},
                                         VolleyCase{"Doogie", {0, 0, 0}, {0, -20, 20}},
                                         VolleyCase{"Horbee", {0, 0, 0}, {0, -20, 20}},
                                         VolleyCase{"Shasha", {0, 0, 0}, {0, -20, 20}}),
                         [](const auto& volley) { return volley.param.name; });

TEST_F(Projectiles, APenetratingShotHitsEachOnceAndStopsAtAMiddleWall) {
    Character& player = Player("Nari", [](CharacterData& row) { row.wp1HitType = HitType::PENETRATE; });
    // The near face is at z = 4.5, between the second and the third enemy. Unlike a low wall, this
    // one stops a shot.
    AddWall({0, 5}, {4, 1}, Layer::Obstacle_Middle);
    const std::array enemies{&Enemy({0, 0, 2}), &Enemy({0, 0, 3.5f}), &Enemy({0, 0, 6.5f})};
    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(*enemies[0]), kShot);
    EXPECT_EQ(Lost(*enemies[1]), kShot);
    EXPECT_EQ(Lost(*enemies[2]), 0);
}

TEST_F(Projectiles, AShotStandsStillInAPauseAndEndsAtItsRange) {
    Character& player = Player("Kkomi");
    Character& enemy = Enemy({0, 0, 10});
    player.Shoot();
    RunFor(0.3f);
    TogglePause();
    const Vector3 place = InFlight().at(0)->Position();
    RunFor(1);
    EXPECT_EQ(InFlight().at(0)->Position(), place);
    TogglePause();
    // With the 0.3 s before the pause that makes 0.8 s of flight, by which the shot has ended
    // short of the enemy at 10.
    RunFor(0.5f);
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Projectiles, CriticalHitsDoubleAndPoisonLingers) {
    Character& player = Player("Kkomi");
    Character& enemy = Enemy({0, 0, 2});
    // A copy, so the changes below apply to this one shot and not to the fighter's own values.
    WP1Args args = player.gameData.Wp1Arg();
    args.critical = 100;
    args.dotDamage = 1;
    SingleShooter().Shoot({player.playerIdx, kUp * 0.6f, kForward}, args);
    RunFor(0.3f);
    EXPECT_EQ(Lost(enemy), 2 * kShot);
    RunFor(2.2f);
    // The sure critical doubles the shot but not the poison, which has hurt twice by 1 each by now
    // and has worn off a second later.
    EXPECT_EQ(Lost(enemy), 2 * kShot + 2);
    RunFor(1);
    EXPECT_THAT(enemy.buffState, IsEmpty());
}

// Rozi's shell bursts 1.3 wide on an enemy a step ahead of her, so that she stands in its blast too.
TEST_F(Projectiles, ABlastPoisonsOnlyThoseItMayHitAndSparesItsShooter) {
    Character& rozi = Player("Rozi");
    Character& enemy = Enemy({0, 0, 1.2f});
    WP1Args args = rozi.gameData.Wp1Arg();
    args.dotDamage = 1;
    SingleShooter().Shoot({rozi.playerIdx, kUp * 0.6f, kForward}, args);
    RunFor(0.3f);
    EXPECT_EQ(Lost(enemy), kShot);
    EXPECT_THAT(enemy.buffState, testing::Contains(testing::Key(BuffType::DOTDMG)));
    EXPECT_THAT(rozi.buffState, IsEmpty());
    // Long enough for poison to have hurt her, as it hurts the enemy in the test above.
    RunFor(2.2f);
    EXPECT_EQ(Lost(rozi), 0);
}

TEST_F(Projectiles, APooledShotForgetsThatItWasSureToBeCritical) {
    Character& player = Player("Kkomi");
    Character& enemy = Enemy({0, 0, 2});
    player.Shoot();
    DefaultBullet* copy = InFlight().at(0);
    copy->mustCritical = true;
    RunFor(0.5f);
    player.Shoot();
    // The pool must hand out the same copy again, or this test would prove nothing. The losses are
    // 2 * kShot and then kShot; a flag that was kept would make them four in all.
    EXPECT_THAT(InFlight(), ElementsAre(copy));
    RunFor(0.5f);
    EXPECT_EQ(Lost(enemy), 3 * kShot);
}

TEST_F(Projectiles, AWaveWidensAndPassesWalls) {
    Character& player = Player("Zed", [](CharacterData& row) {
        row.wp1HitType = HitType::PENETRATE;
        row.wp1WFEnd = 4;
    });
    AddWall({0, 4}, {6, 1});
    // A wave 4 wide at its end reaches 2 to either side, so 1.7 is inside it at z = 7 but not at z
    // = 1, where it is still narrow. The wall from 3.5 to 4.5 lies across the way to the other
    // two.
    Character& besideTheStart = Enemy({1.7f, 0, 1});
    Character& besideTheEnd = Enemy({1.7f, 0, 7});
    Character& ahead = Enemy({0, 0, 6});
    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(besideTheStart), 0);
    EXPECT_EQ(Lost(besideTheEnd), kShot);
    EXPECT_EQ(Lost(ahead), kShot);

    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(ahead), 2 * kShot) << "a wave from the pool forgets whom it hit before";
}

TEST_F(Projectiles, AWaveHitsAFighterOnceThoughItStepsOutAndBackIn) {
    Character& player = Player("Zed", [](CharacterData& row) { row.wp1HitType = HitType::PENETRATE; });
    Character& enemy = Enemy({0, 0, 2});
    player.Shoot();
    RunFor(0.2f);
    ASSERT_EQ(Lost(enemy), kShot);
    enemy.SetPosition({5, 0, 4.5f});
    // Two frames outside let the wave lose touch with the enemy, so its return is a new touch, and
    // only the wave's memory of whom it hit prevents a second loss.
    RunFrames(2);
    enemy.SetPosition({0, 0, 4.5f});
    RunFor(0.5f);
    EXPECT_EQ(Lost(enemy), kShot);
}

TEST_F(Projectiles, AWaveStartsAsWideAsItsTableSays) {
    Character& player = Player("Zed", [](CharacterData& row) {
        // With the start as wide as the end, an enemy at the very place that the widening wave
        // spared is now hit.
        row.wp1WFStart = 4;
        row.wp1WFEnd = 4;
    });
    Character& besideTheStart = Enemy({1.7f, 0, 1});
    player.Shoot();
    RunFor(1);
    EXPECT_EQ(Lost(besideTheStart), kShot);
}

TEST_F(Projectiles, AShellExplodesOnAWallButNotAtItsRange) {
    Character& player = Player("Rozi");
    AddWall({0, 4}, {0.6f, 1});
    // The shell bursts at the wall's face, near z = 3.5. This enemy, 1 to the side, is within the
    // blast's 1.3, and the other, 2 to the side, is not.
    Character& nearWall = Enemy({1, 0, 3});
    Character& farFromWall = Enemy({-2, 0, 3});
    // One unit beside the second shell's line it is not touched, but a burst at the end of the
    // range would reach it.
    Character& nearRangeEnd = Enemy({8.3f, 0, 1});
    player.Shoot();
    player.QuickShoot(kRight);
    RunFor(1);
    EXPECT_EQ(Lost(nearWall), kShot);
    EXPECT_EQ(Lost(farFromWall), 0);
    EXPECT_EQ(Lost(nearRangeEnd), 0);
}

// A shell bursts on the first fighter it touches, less than 0.9 from its middle: their triggers meet 0.65
// apart, with the shell 0.6 up. It hurts only with its blast, which a sure critical does not double.
struct BlastCase {
    const char* name;
    float splashRange;
    bool reachesTheTouched;
};

class ShellBlast : public Fight, public testing::WithParamInterface<BlastCase> {};

TEST_P(ShellBlast, BurstsOnTheFirstFighterItTouchesAndHurtsOnlyWithinItsSplash) {
    const float splashRange = GetParam().splashRange;
    Character& player =
        Player("Rozi", [splashRange](CharacterData& row) { row.wp1SplashRange = splashRange; });
    Character& touched = Enemy({0, 0, 3});
    Character& behind = Enemy({0, 0, 4.5f});
    player.Shoot();
    InFlight().at(0)->mustCritical = true;
    RunFor(0.4f);
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_EQ(Lost(touched), GetParam().reachesTheTouched ? kShot : 0);
    EXPECT_EQ(Lost(behind), 0);
}

// At the touch the shell is the root of 0.65 * 0.65 + 0.6 * 0.6, about 0.88, from the fighter's
// middle: more than a splash of 0.3 and less than one of 1.
INSTANTIATE_TEST_SUITE_P(Rozi, ShellBlast,
                         testing::Values(BlastCase{"TooSmallToReachTheFighter", 0.3f, false},
                                         BlastCase{"WideEnoughForIt", 1, true}),
                         [](const auto& blast) { return blast.param.name; });

TEST_F(Projectiles, APausedGrenadeHangsWhereItIsAndItsMarkStopsFilling) {
    Character& player = Player("Kkomi");
    player.QuickThrow({0, 0, 4});
    // Nine frames in, the grenade is still flying and its mark partly filled, so either would
    // visibly go on if the pause missed it.
    RunFrames(9);
    TogglePause();
    const DefaultBullet& grenade = *InFlight().at(0);
    const SceneObject& filling = *Find("GPL")->Get<GrenadePreLocation>()._currentTimeRendererObject;
    const Vector3 place = grenade.Position();
    const Vector3 filled = filling.LocalScale();
    const Quaternion turn = grenade.Object().Rotation();
    RunFor(1);
    EXPECT_EQ(grenade.Position(), place);
    EXPECT_EQ(filling.LocalScale(), filled);
    EXPECT_GT(filled.x, 0.2f);
    EXPECT_NE(grenade.Object().Rotation(), turn) << "it still tumbles";

    TogglePause();
    RunFor(0.8f);
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_NE(Find("SEKK"), nullptr);
}

TEST_F(Projectiles, RowsFlySideBySideAndFansSpread) {
    Character& player = Player("Kkomi");
    // Two shots fired to the right, with a whole angle of 90 degrees and a spacing of 1. The left
    // of that way is +z, so the first shot starts at z = 0.5 in a row and turns 45 degrees towards
    // +z in a fan.
    const BulletShootArgs shot{0, kUp, kRight, 2, 90, 1};
    const WP1Args& args = player.gameData.Wp1Arg();

    const auto row = MultyShooter().Shoots(shot, args);
    ASSERT_THAT(row, SizeIs(2));
    EXPECT_THAT(row[0]->Position(), IsNear(Vector3(0, 1, 0.5f), 0.001f));
    EXPECT_THAT(row[1]->Position(), IsNear(Vector3(0, 1, -0.5f), 0.001f));
    EXPECT_THAT(row[1]->Object().Forward(), IsNear(kRight, 0.001f));

    const auto fan = RadialShooter().Shoots(shot, args);
    ASSERT_THAT(fan, SizeIs(2));
    EXPECT_THAT(fan[0]->Object().Forward(), IsNear(Normalized(Vector3(1, 0, 1)), 0.001f));
    EXPECT_THAT(fan[1]->Object().Forward(), IsNear(Normalized(Vector3(1, 0, -1)), 0.001f));

    // For these two shooters a single Shoot logs an error, returns null and launches nothing, so
    // the four shots from above remain all that fly.
    EXPECT_EQ(MultyShooter().Shoot(shot, args), nullptr);
    EXPECT_EQ(RadialShooter().Shoot(shot, args), nullptr);
    EXPECT_EQ(CountLogged("Error Using - ", LogLevel::Error), 2);
    EXPECT_THAT(InFlight(), SizeIs(4));
}

class BurstFighter : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(BurstFighter, TurnsAsItWalksAndTheLaterShotsOfABurstLeaveTheNewWay) {
    Character& player = Player(GetParam(), Shots(3));
    Character& enemy = Enemy({0, 0, 7});
    player.QuickShoot(enemy.Position());
    // Half a second just covers the burst: at Doori's 7/30 s between shots the third leaves after
    // 0.47 s.
    Walk(player, kRight, 0.5f);
    const auto shots = InFlight();
    ASSERT_THAT(shots, SizeIs(3));
    EXPECT_THAT(shots[0]->Object().Forward(), IsNear(kForward, 0.01f));
    EXPECT_THAT(shots[1]->Object().Forward(), IsNear(kRight, 0.01f));
    EXPECT_THAT(shots[2]->Object().Forward(), IsNear(kRight, 0.01f));
    RunFor(1);
    // Just the first shot flew at the enemy; the others left to the right.
    EXPECT_EQ(Lost(enemy), kShot);
}

INSTANTIATE_TEST_SUITE_P(Roster, BurstFighter, testing::Values("Doori", "Ruby", "Wormi"),
                         [](const auto& name) { return name.param; });

// However the frames fall: here they are a hundredth of a second long.
TEST_F(Projectiles, TheShotsOfABurstAreSevenThirtiethsOfASecondApart) {
    Player("Doori", Shots(2)).Shoot();
    const auto runHundredths = [](int count) {
        // Steps of 1/30 s could not tell a wait of 7/30 s from a count of seven frames. In
        // hundredths, 0.23 s is still too early for 0.2333 and 0.24 s is enough.
        for (int frame = 0; frame < count; ++frame) Engine::Current().Frame(0.01f, {});
    };
    runHundredths(23);
    EXPECT_THAT(InFlight(), SizeIs(1));
    runHundredths(1);
    EXPECT_THAT(InFlight(), SizeIs(2));
}

// The shot reloads in 1.25 s, the throw in 5.
TEST_F(Projectiles, TheSticksCoolForTheirWholeReloads) {
    Character& player = Player("Ari");
    player.Shoot();
    player.QuickThrow({0, 0, 4});
    // The checks at 1.15 and 1.35 s enclose the shot's 1.25, and those at 4.8 and 5.2 s the
    // throw's 5.
    RunFor(1.15f);
    EXPECT_TRUE(StickIsCooling(0));
    RunFor(0.2f);
    EXPECT_FALSE(StickIsCooling(0));
    RunFor(3.45f);
    EXPECT_TRUE(StickIsCooling(1));
    RunFor(0.4f);
    EXPECT_FALSE(StickIsCooling(1));
}

TEST_F(Projectiles, EachShotOfABurstFollowsTheAimOfItsMoment) {
    Character& player = Player("Als", Shots(2));
    player.Shoot();
    // The aim changes after the first shot has left, so only the second may follow it.
    player._attackRangeVector = kRight;
    RunFor(0.3f);
    ASSERT_THAT(InFlight(), SizeIs(2));
    EXPECT_THAT(InFlight()[0]->Object().Forward(), IsNear(kForward, 0.01f));
    EXPECT_THAT(InFlight()[1]->Object().Forward(), IsNear(kRight, 0.01f));
}

TEST_F(Projectiles, WormisPistolsTakeTurns) {
    Player("Wormi", Shots(3)).Shoot();
    RunFor(0.1f);
    EXPECT_THAT(InFlight(), SizeIs(1)) << "one shot every 7/60 s";
    // Now at 0.3 s, past the third shot, which is due at 14/60 = 0.233 s.
    RunFor(0.2f);
    const auto corks = InFlight();
    ASSERT_THAT(corks, SizeIs(3));
    // A negative product means opposite signs: the first two corks leave on either side of him,
    // and the third leaves from the first one's side again.
    EXPECT_LT(corks[0]->Position().x * corks[1]->Position().x, 0);
    EXPECT_EQ(corks[0]->Position().x, corks[2]->Position().x);
}

}  // namespace
}  // namespace thicket
