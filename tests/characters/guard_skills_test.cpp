/*
 * Exercises the skills that shield, hide, wall off or pose. A test makes its fighters, calls
 * Skill(), lets game time run, then reads back hit points lost, panel numbers, the skill icon and
 * the button's cooldown. The cooldown's start marks the end of a shield, a stealth or a pose,
 * while Bebee's button cools as soon as her barrier is up. Expected amounts are exact because they
 * build on the arena's 1000 hit points and 10 per shot.
 */
#include "characters/panel/char_info_panel.h"
#include "characters/roster/shield_fighter.h"
#include "core/object_pool_controller.h"
#include "fight.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

using GuardSkills = Fight;

// The second Skill() comes while the bubble is up and must not refill it. Of 10 points the first
// hit leaves 3, so 7.9 loses 3 to the shield and the other 4.9 costs 4. A refilled shield would
// have soaked it all.
TEST_F(GuardSkills, ArisBrokenShieldPassesOnTheRestOfTheHit) {
    Character& ari = Player("Ari", SkillPower(10));
    const SceneObject& bubble = *static_cast<ShieldFighter&>(ari)._skillShildObject;
    ari.Skill();
    ari.Hit(7);
    ari.Skill();
    EXPECT_EQ(Lost(ari), 0);
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_FALSE(SkillButtonIsCooling());

    ari.Hit(7.9f);
    EXPECT_EQ(Lost(ari), 4);
    EXPECT_THAT(Numbers(ari), ElementsAre("-7", "-3", "-4"));
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_TRUE(SkillButtonIsCooling());
    // Unbroken, the shield would have run out 4 seconds after its start, which falls within this
    // wait. That moment must pass without a second cooldown.
    RunFor(7.1f);
    EXPECT_FALSE(SkillButtonIsCooling()) << "the shield's time does not start it again";
}

// Ari's shield of 10 points, her skill power of 10.9 rounded down, takes one hit.
struct SoakCase {
    const char* name;
    float hit;
    std::vector<std::string> soaked;  // Shown in cyan,
    std::vector<std::string> taken;   // and in red.
    int lost;
    // Also decides the button: it cools exactly when the shield no longer holds.
    bool holds;
    bool flashes;
};

class ArisShield : public Fight, public testing::WithParamInterface<SoakCase> {};

TEST_P(ArisShield, ShowsWhatItSoaksInCyanWithoutLoweringThePanelsHitPoints) {
    const SoakCase& hit = GetParam();
    // The fraction matters: with 10.9 points, a hit of 10 would leave the bubble standing.
    Character& ari = Player("Ari", SkillPower(10.9f));
    ari.Skill();
    ari.Hit(hit.hit);
    EXPECT_THAT(Numbers(ari, Color::Cyan), ElementsAreArray(hit.soaked));
    EXPECT_THAT(Numbers(ari, Color::Red), ElementsAreArray(hit.taken));
    EXPECT_EQ(Lost(ari), hit.lost);
    EXPECT_EQ(ari._infoPanel->curHpText->text, std::to_string(kHp - hit.lost));
    EXPECT_EQ(static_cast<ShieldFighter&>(ari)._skillShildObject->IsActive(), hit.holds);
    EXPECT_EQ(SkillButtonIsCooling(), !hit.holds);
    EXPECT_EQ(BodyColor(ari) == Color::Red, hit.flashes);
}

// A hit of exactly 10 costs nothing yet breaks the shield and flashes, so the flash does not
// depend on lost hit points. Of 13.9, 10 is soaked and 3.9 is left, shown and taken as 3.
INSTANTIATE_TEST_SUITE_P(Ari, ArisShield,
                         testing::Values(SoakCase{"UnderItsPoints", 4, {"-4"}, {}, 0, true, false},
                                         SoakCase{"ExactlyItsPoints", 10, {"-10"}, {}, 0, false, true},
                                         SoakCase{"OverItsPoints", 13.9f, {"-10"}, {"-3"}, 3, false, true}),
                         [](const auto& hit) { return hit.param.name; });

struct ShieldCase {
    const char* name;
    float seconds;
    // From a hit of 2 while the skill runs: 0 where the skill soaks it, 2 where it does not.
    int damageTaken;
    bool hasBubble;
};

class TimedShield : public Fight, public testing::WithParamInterface<ShieldCase> {
protected:
    static bool ShowsBubble(const Character& fighter) {
        // The cast is unchecked, so pass only fighters that are ShieldFighters. One without a
        // bubble object counts as showing none.
        const SceneObject* bubble = static_cast<const ShieldFighter&>(fighter)._skillShildObject;
        return bubble != nullptr && bubble->IsActive();
    }
};

TEST_P(TimedShield, RunsOutOnGameTimeAndThenCoolsDown) {
    Character& player = Player(GetParam().name, SkillPower(3));
    EXPECT_FALSE(ShowsBubble(player));
    player.Skill();
    EXPECT_EQ(ShowsBubble(player), GetParam().hasBubble);
    player.Hit(2);
    EXPECT_EQ(Lost(player), GetParam().damageTaken);
    // The hit of 2 left 1 of 3 points, so time and not damage ends the shield. For Ari that is 3.8
    // seconds of play, a paused second that must not count, then 0.3 more to pass 4.
    RunFor(GetParam().seconds - 0.2f);
    TogglePause();
    RunFor(1);
    TogglePause();
    EXPECT_EQ(SkillIcon(player), "BF_Shield");
    EXPECT_FALSE(SkillButtonIsCooling());

    RunFor(0.3f);
    EXPECT_EQ(SkillIcon(player), "");
    EXPECT_FALSE(ShowsBubble(player));
    EXPECT_TRUE(SkillButtonIsCooling());
    player.Hit(2);
    EXPECT_EQ(Lost(player), GetParam().damageTaken + 2);
}

INSTANTIATE_TEST_SUITE_P(Roster, TimedShield,
                         testing::Values(ShieldCase{"Ari", 4, 0, true}, ShieldCase{"Bandi", 3, 0, true},
                                         ShieldCase{"Morpho", 3, 2, false}),
                         [](const auto& shield) { return shield.param.name; });

TEST_F(GuardSkills, BencysShotFromStealthIsCriticalAndEndsIt) {
    Character& bency = Player("Bency");
    Character& enemy = Enemy({0, 0, 3});
    bency.Skill();
    RunFrames(31);
    EXPECT_FALSE(bency.isVisible);
    EXPECT_FLOAT_EQ(BodyColor(bency).a, 0.3f);
    EXPECT_EQ(SkillIcon(bency), "BF_Stealth");

    bency.Shoot();
    EXPECT_TRUE(bency.isVisible);
    EXPECT_TRUE(SkillButtonIsCooling());
    RunFor(0.5f);
    bency.Shoot();
    RunFor(0.5f);
    // The shot out of stealth deals 20 and the next, fired in plain sight, 10.
    EXPECT_EQ(Lost(enemy), 3 * kShot);
}

TEST_F(GuardSkills, BencysStealthEndsWithAThrowOrInRealTime) {
    Character& bency = Player("Bency", SkillPower(0.5f));
    bency.Skill();
    TogglePause();
    // The stealth of half a second has to end, and her body turn opaque again, while the game
    // stands paused.
    RunFor(1.2f);
    EXPECT_TRUE(bency.isVisible);
    EXPECT_EQ(BodyColor(bency).a, 1);
    EXPECT_TRUE(SkillButtonIsCooling());

    TogglePause();
    bency.Skill();
    bency.QuickThrow(kForward);
    EXPECT_TRUE(bency.isVisible);
}

TEST_F(GuardSkills, EachOfBencysStealthsLastsHerWholeSkillPower) {
    Character& bency = Player("Bency", SkillPower(1));
    bency.Skill();
    bency.Shoot();
    RunFor(0.5f);
    // The first stealth would have ended at 1.0 seconds, this one ends at 1.5. The checks fall at
    // 1.2 and 1.6, so a timer left over from the first would show her too early.
    bency.Skill();
    RunFor(0.7f);
    EXPECT_FALSE(bency.isVisible) << "the first one's time is over, but it was cut short";
    RunFor(0.4f);
    EXPECT_TRUE(bency.isVisible);
}

TEST_F(GuardSkills, BencyFadesOnceAStunIsOverAndGivesHerselfAwayInABushAsSheFades) {
    Character& bency = Player("Bency");
    bency.isBush = true;
    Afflict(bency, BuffType::STUN, 0.5f);
    RunFor(0.6f);
    bency.Skill();
    // Read without running a frame: both flags change within Skill() itself.
    EXPECT_FALSE(bency.isVisible);
    EXPECT_TRUE(bency.isBushAttack);
}

TEST_F(GuardSkills, BebeesBarrierStopsShotsAndWalkersForFiveSeconds) {
    Character& bebee = Player("Bebee");
    Character& enemy = Enemy({0, 0, -3});
    bebee.Skill();
    EXPECT_TRUE(SkillButtonIsCooling());
    enemy.QuickShoot(bebee.Position());
    // She faces +z and the barrier stands a unit behind her, between her and the enemy.
    // Unhindered, the walk would take the enemy far past it.
    Walk(enemy, kForward, 4.8f);
    EXPECT_EQ(Lost(bebee), 0);
    EXPECT_LT(enemy.Position().z, -1.7f);

    RunFor(0.3f);
    enemy.QuickShoot(bebee.Position());
    RunFor(0.5f);
    EXPECT_EQ(Lost(bebee), kShot);
}

// At a skill power of 2 it is 2.4 units wide.
TEST_F(GuardSkills, BebeesBarrierLetsPassWhoWalksBesideIt) {
    Character& bebee = Player("Bebee");
    Character& beside = Enemy({1.7f, 0, -3});
    bebee.Skill();
    // Half the width is 1.2, so a walker at 1.7 clears the edge. Covering 6 units in 1.5 seconds,
    // it has kept its full speed of 4.
    Walk(beside, kForward, 1.5f);
    EXPECT_THAT(beside.Position(), IsNear(Vector3(1.7f, 0, 3), 0.1f));
}

// Facing east, she puts it up across the way, a unit to the west of her.
TEST_F(GuardSkills, BebeesBarrierStandsAcrossTheWayShesFacing) {
    Character& bebee = Player("Bebee");
    // Being 0.9 off her line, it meets a barrier that turned with her. One left lying across z
    // would let it through.
    Character& enemy = Enemy({-3, 0, 0.9f});
    bebee.LookToDirection(kRight);
    bebee.Skill();
    Walk(enemy, kRight, 1);
    EXPECT_LT(enemy.Position().x, -1.7f);
}

TEST_F(GuardSkills, BebeesSkillCostsNothingWhenThePoolHasNoBarrier) {
    Character& bebee = Player("Bebee");
    // A new pool controller with nothing in it takes over from the arena's, so the barrier cannot
    // be found.
    Scenes::Root().AddChild("Empty pool").Add<ObjectPoolController>();
    RunFrames();
    bebee.Skill();
    EXPECT_EQ(CountLogged("ERROR - Invalid name : SKBE"), 1);
    EXPECT_FALSE(SkillButtonIsCooling());
}

TEST_F(GuardSkills, ShashaHoldsStillUntilHerPoseIsOverOrCutShort) {
    Character& shasha = Player("Shasha");
    shasha.Skill();
    Walk(shasha, kRight, 0.3f);
    shasha.Shoot();
    shasha.Throw();
    EXPECT_EQ(shasha.Position(), kZero);
    EXPECT_THAT(InFlight(), IsEmpty());
    EXPECT_FALSE(SkillButtonIsCooling());
    RunUntil([&shasha] { return !shasha.animator->IsPlaying("Skill"); });
    EXPECT_TRUE(SkillButtonIsCooling()) << "from the frame her pose ends";
    RunFor(1);
    EXPECT_TRUE(SkillButtonIsCooling());

    // The button still cools, yet the pose starts: Skill() itself does not wait for the cooldown.
    shasha.Skill();
    EXPECT_TRUE(shasha.animator->IsPlaying("Skill")) << "she may pose again";
    // The fear breaks off the pose. Once it has worn off, a shot must leave, or the broken pose
    // would still be holding her.
    shasha.Fear(-kForward);
    RunFor(3.2f);
    shasha.Shoot();
    EXPECT_THAT(InFlight(), SizeIs(1));
}

TEST_F(GuardSkills, ShashaHoldsHerWholePoseAlsoAfterAShot) {
    Character& shasha = Player("Shasha");
    shasha.QuickShoot(kRight);
    RunFor(0.5f);  // The shot's animation is over.
    shasha.Skill();
    RunFor(0.5f);
    EXPECT_TRUE(shasha.animator->IsPlaying("Skill"));
    EXPECT_FALSE(SkillButtonIsCooling());
    Walk(shasha, kForward, 0.1f);
    EXPECT_EQ(shasha.Position(), kZero);
}

class ShashaHeldBack : public Fight, public testing::WithParamInterface<BuffType> {};

TEST_P(ShashaHeldBack, PosesTheWaySheLastWalkedNotTheWaySheWasKeptFromWalking) {
    Character& shasha = Player("Shasha");
    Afflict(shasha, GetParam(), 0.2f);
    // This walk is refused while the effect lasts. Were its direction remembered all the same, she
    // would pose toward +x.
    Walk(shasha, kRight, 0.1f);
    RunFor(0.2f);
    shasha.Skill();
    EXPECT_THAT(shasha.Facing(), IsNear(kForward, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Shasha, ShashaHeldBack, testing::Values(BuffType::STUN, BuffType::LOCK),
                         [](const auto& held) { return std::string(NameOf(held.param)); });

TEST_F(GuardSkills, ShashaWithHerStickHeldStillHoldsHerPoseTheWaySheAims) {
    Character& shasha = Player("Shasha");
    Walk(shasha, kRight, 0.2f);
    // She last walked toward +x, but the aim stick points to +z and has to win.
    shasha._attackRangeVector = kForward;
    Walk(shasha, kZero, 0.1f);
    shasha.Skill();
    EXPECT_THAT(shasha.Facing(), IsNear(kForward, 0.01f));
}

}  // namespace
}  // namespace thicket
