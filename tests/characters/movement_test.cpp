/*
 * Plays short matches to check how fighters walk, are slowed, stunned, pushed, frightened and
 * charmed, and what can be seen of them meanwhile. A test places its fighters, gives an order such
 * as Walk, Fear or KnockBack, lets frames pass, and then reads position, facing, animation or
 * particles. Time moves only through such calls, so many waits are chosen to end just before or
 * just after a limit. The first two tests need no match and feed the buff bookkeeping directly.
 */
#include <algorithm>

#include "characters/panel/char_info_panel.h"
#include "core/particle.h"
#include "fight.h"
#include "match/character_spawn_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

using Movement = Fight;

TEST(BuffChecker, MergesItsEffectsAndReportsEachChange) {
    BuffChecker checker;
    BuffState state;
    // Keeps just the last reported state, so a change that went unreported would leave an old
    // state here and fail the checks below.
    const OnDebuffStateChangeDelegate keep = [&](const BuffState& changed) { state = changed; };
    checker.OnDebuffChangeEventListener.Add(keep);
    // An entry holds a number to remove it by, a time, a strength and a type; true marks one whose
    // time runs out.
    checker.AddBuff({1, 0, 50, BuffType::SLOW}, false);
    checker.AddBuff({1, 0, 7, BuffType::STUN}, false);
    checker.AddBuff({2, 1, 9, BuffType::STUN}, true);
    checker.AddBuff({2, 2, 30, BuffType::CHARM}, true);
    checker.AddBuff({2, 2, 1, BuffType::BLIND}, true);
    checker.AddBuff({1, 5, 20, BuffType::DOTDMG}, true);
    // The strongest entry of a type counts, not the latest: the stun of 9 hides the 7. The blind
    // is not reported at all.
    EXPECT_EQ(state,
              (BuffState{
                  {BuffType::SLOW, 50}, {BuffType::STUN, 9}, {BuffType::CHARM, 30}, {BuffType::DOTDMG, 20}}));

    checker.FlowBuffTime(1);
    // The stun of 9 had a time of 1 and is gone, which uncovers the untimed 7.
    EXPECT_EQ(state.at(BuffType::STUN), 7);
    checker.RemoveBuff(1);
    // Removing number 1 takes out the slow of 50, the stun of 7 and the poison together. The charm
    // that is left also slows by its own 30, which the stronger 50 had covered until now.
    EXPECT_EQ(state, (BuffState{{BuffType::SLOW, 30}, {BuffType::CHARM, 30}}));
}

TEST(BuffArgs, ReadsAsTheNameOfItsType) {
    EXPECT_EQ((BuffArgs{7, 3, 20, BuffType::DOTDMG}).ToString(), "DOTDMG");
    EXPECT_EQ((BuffArgs{7, 0, 0, BuffType::SPDUP}).ToString(), "SPDUP");
}

TEST_F(Movement, ThePlayerIsALittleFasterAndASlowTakesItsShare) {
    Character& player = Player("Als");
    Character& enemy = Enemy({0, 0, 5});
    EXPECT_FALSE(player._slowEffectParticle->IsActive()) << "as all through the countdown";
    // The stick is pushed only 0.3 of the way, yet the enemy covers its full 4 units: the length
    // of the push does not scale the speed.
    Walk(enemy, kRight * 0.3f, 1);
    EXPECT_THAT(enemy.Position(), IsNear(Vector3(4, 0, 5), 0.01f));
    EXPECT_THAT(enemy.Facing(), IsNear(kRight, 0.01f));

    Afflict(player, BuffType::SLOW, 5, 50);
    Walk(player, -kRight, 1);
    // Unslowed he walks 4.2 a second; a slow of 50 leaves half of it, 2.1.
    EXPECT_THAT(player.Position(), IsNear(Vector3(-2.1f, 0, 0), 0.01f));
    EXPECT_TRUE(player._slowEffectParticle->IsActive());
}

// An enemy of move speed 4 walks for a second under a slow.
struct GaitCase {
    const char* name;
    // In percent of the speed: 75 leaves 4 * 0.25 = 1 unit a second.
    float slow;
    float reach;
    bool runs;
};

class Gait : public Fight, public testing::WithParamInterface<GaitCase> {};

TEST_P(Gait, RunsWhileItMovesAndStandsOnceItIsStopped) {
    Player("Als");
    Character& enemy = Enemy({3, 0, 0});
    Afflict(enemy, BuffType::SLOW, 9, GetParam().slow);
    Walk(enemy, kForward, 1);
    EXPECT_THAT(enemy.Position(), IsNear(Vector3(3, 0, GetParam().reach), 0.001f));
    // Under a slow of 100 the stick is still pushed but nobody moves, so no running may be shown.
    EXPECT_EQ(enemy.animator->IsPlaying("Run"), GetParam().runs);
    enemy.Stop();
    EXPECT_TRUE(enemy.animator->IsPlaying("Idle"));
}

INSTANTIATE_TEST_SUITE_P(Movement, Gait,
                         testing::Values(GaitCase{"Unslowed", 0, 4, true},
                                         GaitCase{"SlowedToOne", 75, 1, true},
                                         GaitCase{"SlowedToAStandstill", 100, 0, false}),
                         [](const auto& gait) { return gait.param.name; });

TEST_F(Movement, EvenALowWallStopsWalkingAndKnockBack) {
    Character& player = Player("Als");
    // One unit deep around z = 2.5, the wall has its near face at z = 2.
    AddWall({0, 2.5f}, {6, 1}, Layer::Obstacle_Low);
    Walk(player, kForward, 1);
    EXPECT_NEAR(player.Position().z, 1.54f, 0.001f)
        << "eleven steps of 4.2 / 30, the next would end within 0.05";
    EXPECT_TRUE(player.animator->IsPlaying("Idle"));
    // A step of this push is 60 / 30 = 2 units, enough to jump past the wall's face at once. With
    // a body 0.36 round he can get no farther than 2 - 0.36 = 1.64, hence the bound below.
    player.KnockBack(kForward, 60);
    RunFor(0.3f);
    EXPECT_LT(player.Position().z, 1.65f);
}

TEST_F(Movement, AStunStopsEverythingAndALockOnlyWalking) {
    Character& player = Player("Lia");
    EXPECT_FALSE(player._lockEffectObject->IsActive()) << "as all through the countdown";
    // The stun ends halfway through the walk below while the lock outlasts it, so the walk meets
    // both and the shots after it meet the lock alone.
    Afflict(player, BuffType::STUN, 0.5f);
    Afflict(player, BuffType::LOCK, 2);
    player.QuickShoot(kRight);
    player.QuickThrow(kRight);
    EXPECT_THAT(InFlight(), IsEmpty());

    Walk(player, kForward, 1);
    EXPECT_EQ(player.Position(), kZero);
    EXPECT_TRUE(player._lockEffectObject->IsActive());
    player.QuickShoot(kRight);
    player.QuickThrow(kRight * 3.0f);
    ASSERT_THAT(InFlight(), SizeIs(2)) << "a shot and a throw";
    EXPECT_EQ(std::ranges::count_if(InFlight(), &DefaultBullet::isGrenade), 1);
    for (const DefaultBullet* flying : InFlight()) {
        if (!flying->isGrenade) {
            EXPECT_THAT(flying->Object().Forward(), IsNear(kRight, 0.01f));
        }
    }
}

TEST_F(Movement, AKnockBackIsShortAndIgnoresASecondOne) {
    Character& player = Player("Als");
    player.KnockBack(kRight, 15);
    player.KnockBack(kForward, 15);
    EXPECT_TRUE(player.DisAttackable());
    RunFor(0.2f);
    EXPECT_THAT(player.Position(), IsNear(Vector3(1.5f, 0, 0), 0.001f))
        << "three steps of 15 / 30, all to the right";
    EXPECT_FALSE(player.DisAttackable());
}

// At 30 frames a second a push takes three steps, the first as it is given, and ends in the frame that finds
// its 0.1 s gone.
struct PushCase {
    const char* name;
    Vector3 direction;
    float power;
    Vector3 step;  // power / 30 along the direction
};

class Push : public Fight, public testing::WithParamInterface<PushCase> {};

TEST_P(Push, TakesExactlyThreeStepsAlongItsDirection) {
    Character& player = Player("Als");
    player.KnockBack(GetParam().direction, GetParam().power);
    // The position is read before each frame: the first check sees the step taken inside KnockBack
    // itself, the third sees the last step, and the repeated 3s show that he stays put afterwards.
    for (const int steps : {1, 2, 3, 3, 3}) {
        EXPECT_THAT(player.Position(), IsNear(GetParam().step * static_cast<float>(steps), 0.001f)) << steps;
        RunFrames();
    }
    EXPECT_FALSE(player.isKnockback);
}

// The slanted direction is 5 long and counts as if it were 1: (3, 0, 4) / 5 * 10 / 30 = (0.2, 0,
// 0.2667).
INSTANTIATE_TEST_SUITE_P(Movement, Push,
                         testing::Values(PushCase{"ByAnArea", kRight, 15, {0.5f, 0, 0}},
                                         PushCase{"Harder", -kForward, 30, {0, 0, -1}},
                                         PushCase{"Slantwise", {3, 0, 4}, 10, {0.2f, 0, 0.26666667f}}),
                         [](const auto& push) { return push.param.name; });

TEST_F(Movement, APushGivenInAPauseWaitsForTheGameToGoOn) {
    Character& player = Player("Als");
    TogglePause();
    player.KnockBack(kRight, 15);
    // The pause covers no ground and uses up none of the push either, which still gives its whole
    // 3 * 0.5 = 1.5 afterwards.
    RunFor(1);
    EXPECT_EQ(player.Position(), kZero);
    EXPECT_TRUE(player.isKnockback);
    TogglePause();
    RunFor(0.5f);
    EXPECT_THAT(player.Position(), IsNear(Vector3(1.5f, 0, 0), 0.001f));
}

TEST_F(Movement, FearDrivesAFighterAwayForThreeSecondsButNotIntoAWall) {
    Character& player = Player("Als");
    AddWall({0, 2.5f}, {6, 1});
    Character& enemy = Enemy({5, 0, 0});
    // Fear takes the place of what frightens. From behind him the player flees forward into the
    // wall, and the enemy at x = 5 flees right, away from zero.
    player.Fear(-kForward);
    enemy.Fear(kZero);
    RunFor(2.8f);
    EXPECT_TRUE(enemy.DisAttackable());
    EXPECT_THAT(enemy.Facing(), IsNear(kRight, 0.01f));
    EXPECT_THAT(player.Facing(), IsNear(kForward, 0.01f));
    RunFor(0.4f);
    EXPECT_FALSE(enemy.DisAttackable());
    // Three units in three seconds, from x = 5. The player is held at the wall's face of 2 less
    // his 0.36.
    EXPECT_THAT(enemy.Position(), IsNear(Vector3(8, 0, 0), 0.1f));
    EXPECT_THAT(player.Position(), IsNear(Vector3(0, 0, 1.64f), 0.05f));
}

// Three units off, at a move speed of 4, a charm draws a frightened fighter 3 * 4 * 0.05 = 0.6 units a
// second.
TEST_F(Movement, ACharmDrawsAFrightenedFighterTheFasterTheFartherItIs) {
    Player("Als");
    Character& enemy = Enemy({0, 0, 3});
    enemy.Fear({-3, 0, 3});
    const Vector3 fled = enemy.Position();
    enemy.Charm(kZero);
    // One frame's share of the 0.6, which is 0.6 / 30 = 0.02, towards the charmer at zero.
    EXPECT_THAT(enemy.Position() - fled, IsNear(Vector3(0, 0, -0.02f), 0.001f));

    enemy.KnockBack(enemy.Position() + kRight, kForward, 3);
    EXPECT_TRUE(enemy.animator->IsPlaying("Idle"));
    RunFor(0.2f);
    enemy.Charm(kZero);
    EXPECT_TRUE(enemy.animator->IsPlaying("Run")) << "once the push is over";
}

TEST_F(Movement, AShotsAnimationFollowsTheGaitAndPlaysToItsEnd) {
    Character& player = Player("Ari");
    const Animator& animator = *player.animator;
    player.currentAttackType = AttackType::Normal;
    player.currentAttackInput = AttackInputType::AIM;
    Walk(player, kRight, 0.1f);
    EXPECT_TRUE(animator.IsPlaying("RunMainAim"));
    player.Shoot();
    EXPECT_TRUE(animator.IsPlaying("RunMainShoot"));
    RunFrames(2);
    const float progress = animator.NormalizedTime();
    player.Stop();
    EXPECT_TRUE(animator.IsPlaying("IdleMainShoot"));
    // The standing version must take over at the point the running one had reached, or the shot
    // would seem to begin again.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), progress);
    RunFor(1);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST_F(Movement, AShotHoldsTheFacingAndPlaysOnThroughATouchOfTheStickAndAChangeOfGait) {
    Character& player = Player("Ari");
    const Animator& animator = *player.animator;
    player.QuickShoot(kRight);
    player.currentAttackType = AttackType::Normal;  // The stick is touched again.
    RunFrames(2);
    EXPECT_TRUE(animator.IsPlaying("IdleMainShoot"));
    const float progress = animator.NormalizedTime();
    // A single frame: two frames brought the animation to progress, so three must bring it to
    // progress * 3 / 2. A restart would show less.
    Walk(player, kForward, kFrameSeconds);
    EXPECT_TRUE(animator.IsPlaying("RunMainShoot"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), progress * 1.5f) << "a third frame of it";
    EXPECT_THAT(player.Facing(), IsNear(kRight, 0.01f));

    Walk(player, kForward, 1);
    EXPECT_TRUE(animator.IsPlaying("Run"));
    EXPECT_THAT(player.Facing(), IsNear(kForward, 0.01f));
    Walk(player, kZero, 0.1f);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST_F(Movement, AnAimedThrowIsAnimatedAndLeavesNoAimBehind) {
    Character& player = Player("Kkomi");
    player.currentAttackType = AttackType::Grenade;
    player.currentAttackInput = AttackInputType::AIM;
    // The aim points left, so anything left of it would show in the facing once he walks forward.
    player._attackRangeVector = -kRight;
    RunFrames();
    EXPECT_TRUE(player.animator->IsPlaying("IdleSubAim"));
    player.Throw();
    EXPECT_TRUE(player.animator->IsPlaying("IdleSubShoot"));
    Walk(player, kForward, 1.5f);
    EXPECT_THAT(player.Facing(), IsNear(kForward, 0.01f));
}

TEST_F(Movement, AStunHoldsTheGaitItCaughtTheFighterIn) {
    Character& player = Player("Als");
    Walk(player, kForward, 0.2f);
    EXPECT_TRUE(player.animator->IsPlaying("Run"));
    Afflict(player, BuffType::STUN, 0.5f);
    // Given during the stun, this has to wait: he goes on running on the spot and stands only
    // after the 0.5 s are over.
    player.Stop();
    RunFor(0.4f);
    EXPECT_TRUE(player.animator->IsPlaying("Run"));
    RunFor(0.2f);
    EXPECT_TRUE(player.animator->IsPlaying("Idle"));
}

TEST_F(Movement, NothingGivesAwayAnEnemyInABushUntilItAttacks) {
    Player("Als");
    Character& enemy = Enemy({3, 0, 0}, "Ari");
    // The model, the panel, the ground circle and the minimap dot.
    const auto shown = [&enemy] {
        return std::vector<bool>{IsShown(enemy), enemy._infoPanel->IsActive(),
                                 enemy.playerColorCircle->IsActive(), enemy.minimapIconRenderer->IsActive()};
    };
    Walk(enemy, kForward, 0.2f);
    EXPECT_EQ(PlayingParticles("dust"), 1);

    enemy.isBush = true;
    Afflict(enemy, BuffType::SLOW, 9, 50);
    Walk(enemy, kForward, 1);
    EXPECT_THAT(shown(), testing::Each(false));
    EXPECT_FALSE(enemy._slowEffectParticle->IsActive());
    EXPECT_EQ(PlayingParticles("dust"), 0);

    enemy.Shoot();
    RunFor(1);
    enemy.Throw();
    // The throw starts the time of being revealed afresh. At 1.4 s after it, 2.4 s after the shot,
    // the enemy is still seen; at 1.7 s it is hidden.
    RunFor(1.4f);
    EXPECT_THAT(shown(), testing::Each(true));
    RunFor(0.3f);
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST_F(Movement, AWalkerRaisesNoDustInAPause) {
    Character& player = Player("Als");
    Walk(player, kForward, 0.2f);
    TogglePause();
    Walk(player, kForward, 1);
    EXPECT_EQ(PlayingParticles("dust"), 0);
    TogglePause();
    Walk(player, kForward, 0.2f);
    EXPECT_EQ(PlayingParticles("dust"), 1);
}

TEST_F(Movement, TheDustUnderAWalkerSettlesWhenTheMatchIsOver) {
    Character& player = Player("Als");
    Walk(player, kForward, 0.2f);
    CharacterSpawnController::Instance()->Fighters().back()->Hit(kHp);
    Walk(player, kForward, 1);
    EXPECT_EQ(PlayingParticles("dust"), 0);
}

struct Cover {
    bool isPlayer;
    bool isBush;
    bool isSubBush;
    bool isRevealed;
    bool isVisible;
    bool isMarked;
};

// The player's own marks vanish only in a bush, when he is not visible, not revealed and in no
// sub-bush. An enemy's marks follow its visibility in the open; in a bush they need it to be
// revealed or in a sub-bush, whether visible or not. So a visible fighter in a plain bush is
// marked if it is the player and unmarked if it is an enemy.
TEST_F(Movement, MarksHideOutOfSightInABushAndOnAFighterThatThePlayerCannotSee) {
    Character& player = Player("Bency");
    Character& enemy = Enemy({3, 0, 0}, "Bency");
    for (Character* fighter : {&player, &enemy}) {
        // The times outlast all rows of the table, so a mark can vanish only because of the cover.
        Afflict(*fighter, BuffType::LOCK, 99);
        Afflict(*fighter, BuffType::SLOW, 99, 50);
    }
    // Player, in a bush, in a sub-bush, revealed, visible: marked.
    for (const Cover& cover : std::initializer_list<Cover>{
             {true, false, false, false, true, true},
             {true, false, false, false, false, true},
             {true, true, false, false, true, true},
             {true, true, false, false, false, false},
             {true, true, true, false, false, true},
             {true, true, false, true, false, true},
             {false, false, false, false, true, true},
             {false, false, false, false, false, false},
             {false, true, false, false, true, false},
             {false, true, true, false, false, true},
             {false, true, false, true, true, true},
         }) {
        Character& fighter = cover.isPlayer ? player : enemy;
        // All four flags are set anew in each row, so no row leans on the one before it.
        fighter.isBush = cover.isBush;
        fighter.isTriggingToSubBush = cover.isSubBush;
        fighter.isBushAttack = cover.isRevealed;
        fighter.isVisible = cover.isVisible;
        RunFrames();
        const std::string which = testing::PrintToString(std::vector<bool>{
            cover.isPlayer, cover.isBush, cover.isSubBush, cover.isRevealed, cover.isVisible});
        EXPECT_EQ(fighter._lockEffectObject->IsActive(), cover.isMarked) << which;
        EXPECT_EQ(fighter._slowEffectParticle->IsActive(), cover.isMarked) << which;
    }
}

}  // namespace
}  // namespace thicket
