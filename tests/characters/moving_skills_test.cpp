/*
 * Tests skills that move a fighter or hide him: dashes, Baba's charge, Horbee's jump behind an
 * enemy and Wormi's burrow, along with how a stun, a lock, a wall or a pause treats them. A test
 * usually calls Skill, lets frames pass, and then checks the place reached and whether the skill
 * button cools, because the cooldown marks the moment at which a skill counts as spent. The last
 * group starts as much as it can at once and cuts it short by a pause, a death or leaving the
 * match.
 */
#include "characters/roster/wormi.h"
#include "fight.h"
#include "match/game_scene.h"
#include "platform/animation/animator.h"
#include "platform/navigation/navigation_mesh.h"
#include "platform/scene/scenes.h"

namespace thicket {
namespace {

using MovingSkills = Fight;

TEST_F(MovingSkills, DoogieDashesTheWayHeLastWalked) {
    Character& doogie = Player("Doogie", SkillPower(5));
    Walk(doogie, kRight, 0.1f);
    doogie.Skill();
    doogie.Shoot();
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_EQ(PlayingParticles("dash"), 1);
    // Once the dash is on, neither shot nor stick counts: this walk leaves no trace in z, and the
    // button starts to cool only when the dash is over.
    Walk(doogie, kForward, 0.2f);
    EXPECT_FALSE(SkillButtonIsCooling());
    RunFor(1);
    EXPECT_THAT(doogie.Position(), IsNear(Vector3(5.7f, 0, 0), 0.4f));
    EXPECT_TRUE(SkillButtonIsCooling());
    EXPECT_EQ(PlayingParticles("dash"), 0);
}

TEST_F(MovingSkills, AWallOrAStunEndsADash) {
    Character& doogie = Player("Doogie", SkillPower(9));
    AddWall({0, 3.5f}, {4, 1}, Layer::Obstacle_Low);
    doogie.Skill();
    RunFor(0.15f);
    // He goes in steps of 1. At z = 2 the wall's near face, 3.5 - 0.5 = 3, is 0.64 beyond his
    // body, so another step does not fit.
    EXPECT_NEAR(doogie.Position().z, 2, 0.01f);
    EXPECT_TRUE(SkillButtonIsCooling());

    // Clear of the wall, which spans x from -2 to 2. Called directly, Skill starts a dash even
    // while the button cools.
    doogie.SetPosition({6, 0, 0});
    doogie.Skill();
    Afflict(doogie, BuffType::STUN, 1);
    RunFor(0.5f);
    // Just the one step taken as the skill starts comes before the stun.
    EXPECT_NEAR(doogie.Position().z, 1, 0.01f);
}

// At a skill power of 9 his steps are 1 a frame. His body is 0.36 round, and he takes a step only if it
// leaves him more than 0.1 short of a wall.
TEST_F(MovingSkills, ADashStepsUpToATenthShortOfAWall) {
    Character& doogie = Player("Doogie", SkillPower(9));
    AddWall({0, 4}, {4, 1}, Layer::Obstacle_Low);
    doogie.Skill();
    RunFor(0.5f);
    EXPECT_NEAR(doogie.Position().z, 3, 0.01f) << "the last step, from 1.5 off, leaves 0.14";
}

// A wall 0.04 beyond his body is too near for any step; in a pause his steps have no length, and the dash
// ends all the same as it starts.
TEST_F(MovingSkills, ADashAgainstAWallHeLeansOnEndsAtOnceEvenInAPause) {
    Character& doogie = Player("Doogie", SkillPower(9));
    AddWall({0, 0.9f}, {4, 1}, Layer::Obstacle_Low);
    TogglePause();
    doogie.Skill();
    EXPECT_TRUE(SkillButtonIsCooling());
    EXPECT_EQ(PlayingParticles("dash"), 0);
    TogglePause();
    RunFor(0.2f);
    EXPECT_EQ(doogie.Position(), kZero);
}

// Neither has walked yet, and a fright from ahead has turned them about.
class SkillOfOneWhoNeverWalked : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(SkillOfOneWhoNeverWalked, TurnsItTheWayItFacedAtTheStart) {
    Character& player = Player(GetParam());
    player.Fear({0, 0, 3});
    RunFor(3.2f);
    ASSERT_THAT(player.Facing(), IsNear(-kForward, 0.01f));
    // Fleeing does not count as walking, so the skill falls back on the way the fighter faced at
    // the start and not on where the fright left him looking.
    player.Skill();
    EXPECT_THAT(player.Facing(), IsNear(kForward, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Roster, SkillOfOneWhoNeverWalked, testing::Values("Doogie", "Shasha"),
                         [](const auto& name) { return name.param; });

// Doogie would dash, Shasha pose and Bency fade, each giving itself away in the bush.
class StunnedSkill : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(StunnedSkill, DoesNothingAndCostsNothing) {
    Character& player = Player(GetParam(), SkillPower(5));
    player.isBush = true;
    Afflict(player, BuffType::STUN, 0.5f);
    player.Skill();
    RunFor(0.3f);
    EXPECT_EQ(player.Position(), kZero);
    EXPECT_FALSE(player.animator->IsPlaying("Skill"));
    EXPECT_TRUE(player.isVisible);
    EXPECT_FALSE(player.isBushAttack);
    // A full second has now passed, twice the stun. The button is still ready, so the skill was
    // dropped and not merely put off.
    RunFor(0.7f);
    EXPECT_FALSE(SkillButtonIsCooling());
    Walk(player, kRight, 0.5f);
    EXPECT_GT(player.Position().x, 1) << "once the stun is over";
}

INSTANTIATE_TEST_SUITE_P(Roster, StunnedSkill, testing::Values("Doogie", "Shasha", "Bency"),
                         [](const auto& name) { return name.param; });

// Rooted to the spot, Bebee still puts up her barrier, Doori beats his drum and Horbee turns up behind the
// enemy.
class LockedSkill : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(LockedSkill, StillWorksAndCoolsDown) {
    Character& player = Player(GetParam());
    // Horbee needs a fighter in reach, or his skill would do nothing and the button would stay
    // ready.
    Enemy({0, 0, 3});
    Afflict(player, BuffType::LOCK, 5);
    player.Skill();
    EXPECT_TRUE(SkillButtonIsCooling());
}

INSTANTIATE_TEST_SUITE_P(Roster, LockedSkill, testing::Values("Bebee", "Doori", "Horbee"),
                         [](const auto& name) { return name.param; });

// Rooted to the spot, a fighter whose skill charges its shots still loads the charges, and Bandi and Morpho
// still raise their shields: either shows over the fighter's head.
class LockedSkillOverTheHead : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(LockedSkillOverTheHead, StillShows) {
    Character& player = Player(GetParam());
    Afflict(player, BuffType::LOCK, 5);
    player.Skill();
    EXPECT_NE(SkillIcon(player), "");
}

INSTANTIATE_TEST_SUITE_P(Roster, LockedSkillOverTheHead,
                         testing::Values("Als", "Rozi", "Ruby", "Wingky", "Bandi", "Morpho"),
                         [](const auto& name) { return name.param; });

class Dasher : public Fight, public testing::WithParamInterface<const char*> {};

TEST_P(Dasher, SendsTheStreakOfItsDashBackToThePoolAtItsEnd) {
    Character& dasher = Player(GetParam(), SkillPower(5));
    dasher.Skill();
    RunFrames(2);
    // This asks what is out of the pool, not what is playing: a streak that had stopped but was
    // not given back would still count.
    EXPECT_EQ(TakenParticles("dash"), 1);
    RunFor(0.5f);
    EXPECT_EQ(TakenParticles("dash"), 0) << "its puffs would hang in the air";
}

INSTANTIATE_TEST_SUITE_P(Roster, Dasher, testing::Values("Baba", "Doogie", "Zed"),
                         [](const auto& name) { return name.param; });

TEST_F(MovingSkills, BabaStrikesEachFighterInHisWayOnce) {
    Character& baba = Player("Baba", SkillPower(5));
    // The two stand on either side of his line, one behind the other, so he must go on after the
    // first hit; the spared one is 2.5 aside.
    const std::array struck{&Enemy({0.3f, 0, 1.5f}), &Enemy({-0.3f, 0, 3.3f})};
    Character& spared = Enemy({2.5f, 0, 2});
    baba.Skill();
    RunFor(0.5f);
    for (const Character* enemy : struck) {
        EXPECT_EQ(Lost(*enemy), kShot / 2);
        EXPECT_TRUE(enemy->IsStun());
    }
    EXPECT_EQ(Lost(spared), 0);
    EXPECT_TRUE(SkillButtonIsCooling());
}

// Baba stands against a fighter a little to one side ahead of him as he charges: it is pushed away from his
// line, whichever way he goes, by power 3 for a frame's 1/30 s.
struct ShoveCase {
    const char* name;
    Vector3 way;    // He charges,
    Vector3 at;     // it stands there from him,
    Vector3 shove;  // and moves so far as the charge begins.
};

class BabasCharge : public Fight, public testing::WithParamInterface<ShoveCase> {};

TEST_P(BabasCharge, StrikesAtOnceWhomeverItBeginsAgainstAndShovesItAside) {
    Character& baba = Player("Baba", SkillPower(5));
    // One frame of walking fixes the way he will charge. The enemy is placed afterwards, measured
    // from where that step left him.
    Walk(baba, GetParam().way, kFrameSeconds);
    Character& enemy = Enemy(baba.Position() + GetParam().at);
    RunFrames(2);  // Their bodies are pushed apart until they only touch.
    // Read only after the bodies have parted, so that the difference below holds the shove alone.
    const Vector3 place = enemy.Position();
    baba.Skill();
    EXPECT_EQ(Lost(enemy), kShot / 2);
    EXPECT_TRUE(enemy.IsStun());
    EXPECT_THAT(enemy.Position() - place, IsNear(GetParam().shove, 0.001f));
    RunFor(1.45f);
    EXPECT_TRUE(enemy.IsStun());
    RunFor(0.1f);
    EXPECT_FALSE(enemy.IsStun()) << "a stun of one and a half seconds";
}

// Two sides for each of four ways. The enemy stands mostly ahead, yet the shove has no part along
// the charge: going north with the enemy at (0.1, 0, 0.7), it is (0.1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Baba, BabasCharge,
    testing::Values(ShoveCase{"NorthOnHisRight", kForward, {0.1f, 0, 0.7f}, {0.1f, 0, 0}},
                    ShoveCase{"NorthOnHisLeft", kForward, {-0.1f, 0, 0.7f}, {-0.1f, 0, 0}},
                    ShoveCase{"EastOnHisRight", kRight, {0.7f, 0, -0.1f}, {0, 0, -0.1f}},
                    ShoveCase{"EastOnHisLeft", kRight, {0.7f, 0, 0.1f}, {0, 0, 0.1f}},
                    ShoveCase{"SouthOnHisRight", -kForward, {-0.1f, 0, -0.7f}, {-0.1f, 0, 0}},
                    ShoveCase{"SouthOnHisLeft", -kForward, {0.1f, 0, -0.7f}, {0.1f, 0, 0}},
                    ShoveCase{"WestOnHisRight", -kRight, {-0.7f, 0, 0.1f}, {0, 0, 0.1f}},
                    ShoveCase{"WestOnHisLeft", -kRight, {-0.7f, 0, -0.1f}, {0, 0, -0.1f}}),
    [](const auto& shove) { return shove.param.name; });

TEST_F(MovingSkills, BabaStrikesAgainWhomHeChargesThroughAgain) {
    Character& baba = Player("Baba", SkillPower(5));
    Character& enemy = Enemy({0.3f, 0, 2.5f});
    baba.Skill();
    RunFor(0.5f);
    // One frame back turns him, so the second charge runs through the same fighter. If he still
    // remembered whom he had struck, the loss would stay at half a shot.
    Walk(baba, -kForward, kFrameSeconds);
    baba.Skill();
    RunFor(0.5f);
    EXPECT_EQ(Lost(enemy), kShot);
}

TEST_F(MovingSkills, BabaSparesSomeoneHeOnlyBumpedIntoEarlier) {
    Character& baba = Player("Baba");
    Character& enemy = Enemy({0, 0, 1});
    Walk(baba, kForward, 0.3f);
    // This turns him, so the charge leads away from the fighter he has just walked into. A touch
    // remembered from before the charge would wrongly cost it health.
    Walk(baba, -kForward, 0.3f);
    baba.Skill();
    RunFor(0.5f);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(MovingSkills, ZedCoolsDownAfterHisSecondDashOrWhenItsMomentHasPassed) {
    Character& zed = Player("Zed", SkillPower(3));
    zed.Skill();
    RunFor(1);
    EXPECT_FALSE(SkillButtonIsCooling());
    zed.Skill();
    RunFor(0.4f);
    // Two dashes of about 3.25 each; the first alone did not start the cooldown.
    EXPECT_NEAR(zed.Position().z, 6.5f, 0.6f);
    EXPECT_TRUE(SkillButtonIsCooling());
    RunFor(5);
    EXPECT_FALSE(SkillButtonIsCooling()) << "two seconds shorter than the table's";

    zed.Skill();
    // Without a second press the chance passes somewhere between 2 and 2.4 s after the first, and
    // the cooldown begins then.
    RunFor(2);
    EXPECT_FALSE(SkillButtonIsCooling());
    RunFor(0.4f);
    EXPECT_TRUE(SkillButtonIsCooling());
}

TEST_F(MovingSkills, ZedPressedAgainInTheMiddleOfADashDashesOnlyOnce) {
    Character& zed = Player("Zed", SkillPower(3));
    zed.Skill();
    RunFrames(2);
    zed.Skill();
    RunFor(1);
    EXPECT_NEAR(zed.Position().z, 3.25f, 0.3f);
    EXPECT_FALSE(SkillButtonIsCooling()) << "his second dash is still to come";
}

TEST_F(MovingSkills, HorbeeTurnsUpBehindTheNearestLivingFighter) {
    Character& horbee = Player("Horbee");
    horbee.Skill();
    EXPECT_FALSE(SkillButtonIsCooling()) << "nobody is in reach";

    // The nearest fighter is dead and must be passed over; of the living, the one at 4 is nearer
    // than the one at 6. It looks right, so the place behind it is x = -4 - 1 = -5.
    Enemy({2, 0, 0}).Hit(kHp);
    Enemy({0, 0, 6});
    Enemy({-4, 0, 0}).LookToDirection(kRight);
    horbee.Skill();
    EXPECT_THAT(horbee.Position(), IsNear(Vector3(-5, 0, 0), 0.01f));
    EXPECT_TRUE(SkillButtonIsCooling());
}

struct ReachCase {
    const char* name;
    float distance;  // Of the only other fighter, straight ahead and facing him.
    bool reaches;    // Within 7.
};

class HorbeesReach : public Fight, public testing::WithParamInterface<ReachCase> {};

TEST_P(HorbeesReach, EndsSevenUnitsFromHim) {
    Character& horbee = Player("Horbee");
    const float distance = GetParam().distance;
    Enemy({0, 0, distance}).LookToDirection(-kForward);
    horbee.Skill();
    // The reach is measured to the fighter and not to the landing place: 6.5 is within 7 although
    // he ends at 7.5.
    const Vector3 behind{0, 0, distance + 1};
    EXPECT_THAT(horbee.Position(), IsNear(GetParam().reaches ? behind : kZero, 0.001f));
    EXPECT_EQ(SkillButtonIsCooling(), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(Horbee, HorbeesReach,
                         testing::Values(ReachCase{"Within", 6.5f, true}, ReachCase{"Beyond", 7.5f, false}),
                         [](const auto& reach) { return reach.param.name; });

TEST_F(MovingSkills, HorbeeDoesNotEndUpInAWall) {
    PlantTrees({{-4, 5}, {4, 9}});
    Character& horbee = Player("Horbee");
    // The place behind this fighter, z = 5.5, lies among the trees, which begin at z = 5, so he
    // must land on open ground in front of them.
    Enemy({0, 0, 4.5f}).LookToDirection(-kForward);
    horbee.Skill();
    EXPECT_THAT(horbee.Position(), IsNear(Vector3(0, 0, 4.4f), 0.25f));
}

TEST_F(MovingSkills, WormiCrawlsUnderWallsAndShots) {
    Character& wormi = Player("Wormi");
    const SceneObject& mound = *static_cast<Wormi&>(wormi)._burrowMark;
    AddWall({0, 2}, {8, 1});
    Character& enemy = Enemy({3, 0, 0});
    EXPECT_FALSE(mound.IsActive());
    wormi.Skill();
    enemy.QuickShoot(kZero);
    // 0.6 s are 18 frames, two short of the 20 that sinking takes, and until then he cannot move.
    Walk(wormi, kForward, 0.6f);
    wormi.Shoot();
    EXPECT_EQ(wormi.Position(), kZero) << "he is still sinking";
    EXPECT_FALSE(wormi.isVisible);
    EXPECT_TRUE(mound.IsActive());
    EXPECT_FALSE(Stick(0).interactive);

    // By the end of this walk 93 of the burrow's 100 frames have passed. He is beyond the wall,
    // whose far face is at z = 2.5, but the button waits until he is up.
    Walk(wormi, kForward, 2.5f);
    EXPECT_NEAR(wormi.Position().z, 4.4f, 0.15f);
    EXPECT_FALSE(SkillButtonIsCooling());
    RunFor(0.4f);
    EXPECT_EQ(Lost(wormi), 0);
    EXPECT_TRUE(wormi.isVisible);
    EXPECT_FALSE(mound.IsActive());
    EXPECT_TRUE(Stick(0).interactive);
    EXPECT_TRUE(SkillButtonIsCooling());
    // Each of these parts must be back at its own origin once he is up, or his model would stay
    // out of place after the burrow.
    for (const SceneObject* part : static_cast<Wormi&>(wormi)._skillTargets) {
        EXPECT_THAT(part->LocalPosition(), IsNear(kZero, 0.001f));
    }
}

TEST_F(MovingSkills, WormiSinksAndRisesInTwentyFramesEachAroundHisTwoSecondsUnderground) {
    Character& wormi = Player("Wormi");
    wormi.Skill();
    // 20 frames down, 60 underground and 20 up make 100, or 3.33 s: 96 frames are too few and 102
    // are enough.
    RunFor(3.2f);
    EXPECT_FALSE(wormi.isVisible);
    RunFor(0.2f);
    EXPECT_TRUE(wormi.isVisible) << "100 frames after he went down";
}

TEST_F(MovingSkills, WormiComesUpOnOpenGroundInsideTheArena) {
    PlantTrees({{-6, 2}, {6, 10}}, 3);
    Character& wormi = Player("Wormi");
    // After 30 frames, when he is underground, he is put where he is to come up, and 108 frames in
    // all let him finish. The result thus shows how the place to rise is chosen, without any
    // walking.
    const auto burrow = [&](Vector3 from, Vector3 to) {
        wormi.SetPosition(from);
        wormi.Skill();
        RunFor(1);
        wormi.SetPosition(to);
        RunFor(2.6f);
        return wormi.Position();
    };
    EXPECT_THAT(burrow(kZero, {0, 0, 4}), IsNear(Vector3(0, 0, 1.5f), 0.3f));
    // The point nearest to a place far outside gives the edge of the arena.
    const float edge = NavigationMesh::Current()->NearestPoint({100, 0, 0}).x;
    EXPECT_THAT(burrow(kZero, {edge + 4, 0, 0}), IsNear(Vector3(edge, 0, 0), 0.3f));
    // In the lane through the trees the open ground ends at about z = 1.75.
    EXPECT_THAT(burrow({3.5f, 0, 0}, {3.5f, 0, 2.6f}), IsNear(Vector3(3.5f, 0, 2.6f), 0.001f));
    // At z = 2.6 the open ground is 0.85 away, less than a unit, and he rises where he is. At 3.2
    // it is 1.45 away, so he is moved back to this mouth of the lane.
    const Vector3 mouth = Flattened(NavigationMesh::Current()->NearestPoint({3.5f, 0, 3.2f}));
    EXPECT_NEAR(mouth.z, 1.75f, 0.01f);
    EXPECT_THAT(burrow({3.5f, 0, 0}, {3.5f, 0, 3.2f}), IsNear(mouth, 0.001f))
        << "more than a unit into the lane";
}

// What these guard against shows as a fault, or under the sanitizers.
class InterruptedSkill : public Fight, public testing::WithParamInterface<const char*> {
protected:
    // Leaves many things unfinished at once: an enemy's throw, one of his own that has landed, a
    // second one, a burst of four shots and a skill two frames old. The interruption then comes in
    // the midst of them.
    Character& StartEverything() {
        Character& player = Player(GetParam(), Shots(4));
        Enemy({0, 0, 4.5f}, "Ari").QuickThrow({0, 0, 1});
        ThrowAndLand(player, {0, 0, 4});
        RunFor(0.2f);
        player.Throw();
        player.Shoot();
        player.Skill();
        RunFrames(2);
        return player;
    }
};

TEST_P(InterruptedSkill, ByAPauseMovesNobody) {
    Character& player = StartEverything();
    TogglePause();
    const Vector3 place = player.Position();
    Walk(player, kRight, 3);
    EXPECT_THAT(player.Position(), IsNear(place, 0.001f));
    TogglePause();
    // Long enough even for Wormi's 100 frames. A skill that lost its ending in the pause would
    // leave the fighter hidden or unable to walk.
    RunFor(4);
    EXPECT_TRUE(player.isVisible);
    Walk(player, kRight, 0.5f);
    EXPECT_GT(player.Position().x, place.x + 1);
}

TEST_P(InterruptedSkill, ByDeathLeavesNothingPlaying) {
    StartEverything().Hit(kHp);
    RunFor(4);
    EXPECT_EQ(PlayingParticles(""), 0);
}

TEST_P(InterruptedSkill, ByLeavingTheMatchCallsNothingThatIsGone) {
    // The reference turns false once the fighter is destroyed, which a plain pointer could not
    // show.
    const Ref<Character> player = &StartEverything();
    Scenes::Register(static_cast<int>(SceneIndex::MainMenu), [](SceneObject&) {});
    GameScene::Instance()->OnTouchHomeButton();
    RunFor(4);
    EXPECT_FALSE(player);
    EXPECT_EQ(PlayingParticles(""), 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, InterruptedSkill,
                         testing::Values("Als", "Baba", "Zed", "Bency", "Wingky", "Wormi"),
                         [](const auto& name) { return name.param; });

}  // namespace
}  // namespace thicket
