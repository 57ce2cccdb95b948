/*
 * Puts a single fighter's skill to work in a running fight and checks what it does to shots,
 * reloads and the skill button. The shooting tests share one path: spawn the fighter with adjusted
 * stats, call Skill() for the charges, spend them with Shoot(), then let game time run. What
 * counts is read from the skill icon, the bullets in flight, the damage dealt and the cooldowns.
 * Doori's two tests look at the sticks instead.
 */
#include "characters/character_model.h"
#include "fight.h"
#include "platform/render/mesh_renderer.h"

namespace thicket {
namespace {

using WeaponSkills = Fight;

TEST_F(WeaponSkills, AlsChargesThreeBurstsAndCoolsDownAfterTheLast) {
    Character& als = Player("Als", Shots(2));
    als.Skill();
    for (const char* icon : {"BF_FW_3_3", "BF_FW_3_2", "BF_FW_3_1"}) {
        EXPECT_EQ(SkillIcon(als), icon);
        als.Shoot();
        // Must change nothing. The next pass still expects one charge fewer, and after the third
        // pass the icon stays empty, so no new charges come while the last burst is still firing.
        als.Skill();
        // With 7/30 s for each shot, the second leaves at 0.23 s and the burst ends at 0.47 s. At
        // 0.3 s both peas are out and the cooldown must not have begun.
        RunFor(0.3f);
        EXPECT_FALSE(SkillButtonIsCooling());
        ASSERT_THAT(InFlight(), SizeIs(2));
        for (const DefaultBullet* pea : InFlight()) {
            EXPECT_EQ(pea->_speed, 24);
            EXPECT_EQ(pea->Object().LocalScale(), Vector3(2));
        }
        RunFor(0.5f);
    }
    EXPECT_EQ(SkillIcon(als), "");
    EXPECT_TRUE(SkillButtonIsCooling());

    als.Shoot();
    EXPECT_EQ(InFlight().at(0)->_speed, 12);
    EXPECT_EQ(InFlight().at(0)->Object().LocalScale(), kOne);
    als.Skill();
    EXPECT_EQ(SkillIcon(als), "BF_FW_3_3") << "his skill is free again";
}

// Two charged bursts of Als run side by side, and the later one spends his last charge.
struct Overlap {
    const char* name;
    int earlierShots;
    int laterShots;
};

class AlsOverlappingBursts : public Fight, public testing::WithParamInterface<Overlap> {};

TEST_P(AlsOverlappingBursts, EachThatEndsWithNoChargeLeftStartsTheCooldownAnew) {
    constexpr float kPause = 7.0f / 30;
    constexpr float kLaterStart = 0.1f;
    const Overlap overlap = GetParam();
    Character& als = Player("Als", Shots(1));
    als.Skill();
    als.Shoot();
    RunFor(0.5f);

    Restat(als, Shots(overlap.earlierShots));
    als.Shoot();
    RunFor(kLaterStart);
    Restat(als, Shots(overlap.laterShots));
    als.Shoot();
    EXPECT_EQ(SkillIcon(als), "");

    // Both ends are counted from the later shot. Shots 3 and 3 give 0.7 - 0.1 = 0.6 and 0.7; shots
    // 5 and 1 give 1.07 and 0.23. This holds only if a burst keeps the shot count it began with,
    // whatever Restat sets afterwards.
    const float earlierEnd = overlap.earlierShots * kPause - kLaterStart;
    const float laterEnd = overlap.laterShots * kPause;
    const float firstEnd = std::min(earlierEnd, laterEnd);
    const float lastEnd = std::max(earlierEnd, laterEnd);
    const float cooldown = als.gameData.SkillCooltime();
    RunFor(firstEnd - 0.05f);
    EXPECT_FALSE(SkillButtonIsCooling());
    RunFor(0.1f);
    EXPECT_TRUE(SkillButtonIsCooling()) << "from the end of the first";
    // The waits so far add up to firstEnd + 0.05, so this one stops 0.05 s before lastEnd +
    // cooldown. A cooldown that ran on from the first end would be over by then.
    RunFor(lastEnd + cooldown - firstEnd - 0.1f);
    EXPECT_TRUE(SkillButtonIsCooling()) << "until a cooldown after the end of the last";
    RunFor(0.1f);
    EXPECT_FALSE(SkillButtonIsCooling());
}

INSTANTIATE_TEST_SUITE_P(Als, AlsOverlappingBursts,
                         testing::Values(Overlap{"TheEarlierEndsFirst", 3, 3},
                                         Overlap{"TheEarlierEndsLast", 5, 1}),
                         [](const auto& overlap) { return overlap.param.name; });

TEST_F(WeaponSkills, RubysTwoDoubleBurstsMayOverlapAndTheLaterStartsTheCooldown) {
    Character& ruby = Player("Ruby", Shots(3));
    Character& enemy = Enemy({0, 0, 3});
    ruby.Skill();
    EXPECT_EQ(SkillIcon(ruby), "BF_FW_3_2");
    ruby.Shoot();
    EXPECT_EQ(SkillIcon(ruby), "BF_FW_2_1");
    RunFor(0.4f);
    ruby.Shoot();
    // The first burst is now 0.9 s old and the second 0.5 s. The check 0.4 s later shows that 0.9
    // s is enough to finish one, so here only the second holds the cooldown back.
    RunFor(0.5f);
    EXPECT_FALSE(SkillButtonIsCooling());
    RunFor(0.4f);
    EXPECT_TRUE(SkillButtonIsCooling());
    // Two bursts of twice 3 shots, all of them hits.
    EXPECT_EQ(Lost(enemy), 12 * kShot);
}

TEST_F(WeaponSkills, RozisTwoBigShellsBlastFarther) {
    Character& rozi = Player("Rozi");
    Enemy({0, 0, 4});
    // Stands 2.2 beside the target, within the blast of a charged shell but not of a plain one:
    // three shells are fired and only two hurt it.
    Character& aside = Enemy({2.2f, 0, 4});
    rozi.Skill();
    for (const bool isCooling : {false, true, true}) {
        rozi.Shoot();
        EXPECT_EQ(SkillButtonIsCooling(), isCooling);
        RunFor(0.5f);
    }
    EXPECT_EQ(Lost(aside), 2 * kShot);
}

struct ShellCase {
    float sixFrames;  // How far it flies in 6 frames of 1/30 s: 12 a second, 24 when charged.
    float scale;      // The skill power when charged.
};

TEST_F(WeaponSkills, RozisTwoChargedShellsFlyTwiceAsFastAndAsLargeAsHerSkillPower) {
    Character& rozi = Player("Rozi", SkillPower(3));
    rozi.Skill();
    for (const ShellCase& shell : {ShellCase{4.8f, 3}, ShellCase{4.8f, 3}, ShellCase{2.4f, 1}}) {
        rozi.Shoot();
        const DefaultBullet& flying = *InFlight().at(0);
        const Vector3 start = flying.Position();
        RunFrames(6);
        EXPECT_NEAR(Distance(flying.Position(), start), shell.sixFrames, 0.001f);
        EXPECT_EQ(flying.Object().LocalScale(), Vector3(shell.scale));
        RunFor(1);
    }
}

TEST_F(WeaponSkills, WingkyReloadsQuicklyThreeTimesWhileHerBowGlows) {
    Character& wingky = Player("Wingky", SkillPower(0.5f));
    // A reference, not a copy, so the later checks see the material's colour as it changes.
    const Color& bow = wingky._characterModel->WeaponMaterials().at(0)->color;
    wingky.Skill();
    RunFrames(27);
    EXPECT_EQ(bow, Color::Red);
    for (int shot = 1; shot <= 4; ++shot) {
        wingky.Shoot();
        EXPECT_EQ(SkillButtonIsCooling(), shot >= 3);
        RunFor(0.5f);
        EXPECT_TRUE(StickIsCooling(0)) << shot;
        // Now 0.7 s after the shot: a halved reload ends between 0.5 and 0.7 s, while the full one
        // after the fourth shot still runs.
        RunFor(0.2f);
        EXPECT_EQ(StickIsCooling(0), shot == 4) << "half of the reload, after a charged shot";
    }
    EXPECT_EQ(bow, Color::White);
}

TEST_F(WeaponSkills, DooriThrowsWithoutACooldownAndWalksOffTheWayHeGoes) {
    Character& doori = Player("Doori");
    doori.currentAttackType = AttackType::Grenade;  // As the stick leaves them when it is let go.
    doori._attackRangeVector = kRight;
    doori.QuickThrow({3, 0, 0});
    EXPECT_FALSE(StickIsCooling(1));
    // Walks at right angles to the throw, so a facing still tied to the aim would fail.
    Walk(doori, kForward, 0.3f);
    EXPECT_THAT(doori.Facing(), IsNear(kForward, 0.01f));
}

TEST_F(WeaponSkills, DooriEndsTheCooldownsOfBothSticks) {
    Character& doori = Player("Doori");
    for (const int stick : {0, 1}) {
        Stick(stick).SetCooltime(5, false);
        Stick(stick).PlayCooltime();
    }
    doori.Skill();
    EXPECT_FALSE(StickIsCooling(0));
    EXPECT_FALSE(StickIsCooling(1));
    EXPECT_TRUE(SkillButtonIsCooling());
}

}  // namespace
}  // namespace thicket
