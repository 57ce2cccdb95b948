/*
 * Checks what happens where a thrown weapon lands: who is hurt, slowed, held or pushed, how long
 * it lasts and how it looks. A test spawns a thrower and mostly some enemies through Fight, calls
 * ThrowAndLand, lets game time run where needed and reads health, buffs, positions or scene
 * objects. The parameterized suites put one set of checks to a table of throwers, while the later
 * tests follow single fighters. Many expected times and distances rest on the figures of
 * Fight::RoundNumbers, such as an effect range of 4.4, a life time of 3 and a reload of 5.
 */
#include <optional>

#include "core/particle.h"
#include "core/particle_controller.h"
#include "fight.h"

namespace thicket {
namespace {

class Areas : public Fight {
protected:
    const Vector3 center{0, 0, 5};
    // This place is 1.2 units from the center and the next one 3, on either side of the 2.2 that
    // is half the default effect range.
    const Vector3 inside{1.2f, 0, 5};
    const Vector3 outside{-3, 0, 5};
};

// The damage is what the victim has lost 0.2 seconds after the landing and not over the whole life
// of the area: Bebee's 30 is a single sting. An effect of NONE means that no buff is expected.
struct AreaCase {
    const char* thrower;
    int damage;
    BuffType effect;
    bool pushes = false;
};

class EveryArea : public Areas, public testing::WithParamInterface<AreaCase> {};

TEST_P(EveryArea, ActsOnThoseInsideButTheThrowerAndLeavesNothingBehind) {
    const AreaCase& area = GetParam();
    Character& player = Player(area.thrower);
    Character& victim = Enemy(inside);
    Character& onlooker = Enemy(outside);
    // The thrower stands one unit from the center, well within reach, so that it is spared for
    // being the thrower and not for its distance.
    player.SetPosition(center - kForward);
    ThrowAndLand(player, center);
    RunFor(0.2f);

    EXPECT_EQ(Lost(victim), area.damage);
    EXPECT_EQ(victim.buffState.contains(area.effect), area.effect != BuffType::NONE);
    if (area.pushes) {
        EXPECT_NEAR(victim.Position().x, inside.x + 1.5f, 0.001f);  // three steps of 15 / 30 straight out
    } else {
        // A bound instead of an exact place, as Rozi's frightened victim walks off outward by
        // itself. It still lies below the push of 1.5.
        EXPECT_LT(victim.Position().x, inside.x + 1);
    }
    for (const Character* spared : {&player, &onlooker}) {
        EXPECT_EQ(Lost(*spared), 0);
        EXPECT_THAT(spared->buffState, IsEmpty());
    }
    const std::string code = player.gameData.Wp2Arg().effectCode;
    EXPECT_NE(Find(code), nullptr);

    // This ends 3.2 seconds after the landing, past both the life time of 3 and the effect time of
    // 2.5.
    RunFor(3);
    EXPECT_THAT(victim.buffState, IsEmpty());
    EXPECT_FALSE(victim.DisMovable());
    EXPECT_EQ(Find(code), nullptr);
}

// The last argument names each case after its thrower, so a thrower may stand in the table only
// once.
INSTANTIATE_TEST_SUITE_P(Roster, EveryArea,
                         testing::ValuesIn(std::vector<AreaCase>{{"Als", 0, BuffType::SLOW},
                                                                 {"Ari", 50, BuffType::NONE, true},
                                                                 {"Baba", 50, BuffType::STUN},
                                                                 {"Bandi", 50, BuffType::STUN},
                                                                 {"Bebee", 30, BuffType::NONE},
                                                                 {"Bency", 0, BuffType::CHARM},
                                                                 {"Doogie", 50, BuffType::NONE, true},
                                                                 {"Doori", 50, BuffType::NONE},
                                                                 {"Kkomi", 50, BuffType::DOTDMG},
                                                                 {"Lia", 50, BuffType::LOCK},
                                                                 {"Morpho", 0, BuffType::SLOW},
                                                                 {"Nari", 50, BuffType::SLOW, true},
                                                                 {"Rozi", 50, BuffType::NONE},
                                                                 {"Ruby", 0, BuffType::DOTDMG},
                                                                 {"Shasha", 50, BuffType::SLOW},
                                                                 {"Soose", 50, BuffType::STUN, true},
                                                                 {"Wingky", 50, BuffType::SLOW},
                                                                 {"Wormi", 0, BuffType::SLOW},
                                                                 {"Zed", 50, BuffType::LOCK}}),
                         [](const auto& area) { return area.param.thrower; });

class InstantEffect : public Areas, public testing::WithParamInterface<const char*> {};

// The tweak runs after the round numbers and replaces them. The effect of 1.5 seconds is still
// there at 1.4 and gone at 1.6.
TEST_P(InstantEffect, LastsItsEffectTimeThoughTheAreaHasNoLifeTime) {
    Character& player = Player(GetParam(), [](CharacterData& row) {
        row.wp2LifeTime = 0;
        row.wp2EffectTime = 1.5f;
    });
    Character& victim = Enemy(inside);
    ThrowAndLand(player, center);
    RunFor(1.4f);
    EXPECT_THAT(victim.buffState, SizeIs(1));
    RunFor(0.2f);
    EXPECT_THAT(victim.buffState, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roster, InstantEffect, testing::Values("Baba", "Lia", "Wingky"),
                         [](const auto& thrower) { return thrower.param; });

// An instant area's effect plays where it lands, as wide as the area reaches: of an effect range of 4.4, 0.88
// of its size at a range of 5. Wingky's spreads flat on the ground.
struct BurstCase {
    const char* thrower;
    Vector3 scale;
};

class InstantBurst : public Areas, public testing::WithParamInterface<BurstCase> {};

TEST_P(InstantBurst, PlaysWhereItLandsAsWideAsItReaches) {
    Character& player = Player(GetParam().thrower);
    ThrowAndLand(player, center);
    std::vector<Vector3> scales;
    for (const Particle* burst : ParticleController::Instance().Object().FindAllInTree<Particle>()) {
        // Particles that are inactive or elsewhere are passed over, and ElementsAre then demands
        // exactly one at the spot.
        if (burst->Object().IsActiveInTree() && GroundDistance(burst->Position(), center) < 0.01f &&
            std::abs(burst->Position().y) < 0.02f) {
            scales.push_back(burst->Object().LocalScale());
        }
    }
    EXPECT_THAT(scales, ElementsAre(IsNear(GetParam().scale, 0.001f)));
}

INSTANTIATE_TEST_SUITE_P(Roster, InstantBurst,
                         testing::ValuesIn(std::vector<BurstCase>{{"Lia", Vector3(0.88f)},
                                                                  {"Wingky", {0.88f, 1, 0.88f}}}),
                         [](const auto& burst) { return burst.param.thrower; });

struct LookCase {
    const char* thrower;
    Vector3 modelScale;                // For an effect range of 4.4, against 5 by default.
    std::optional<Vector3> auraScale;  // In the world. Doori's drum has no aura.
};

class LastingLook : public Areas, public testing::WithParamInterface<LookCase> {};

TEST_P(LastingLook, TheModelGrowsWithTheRangeOnlyWhereItsFighterSaysSo) {
    Character& player = Player(GetParam().thrower);
    ThrowAndLand(player, center);
    const SceneObject* area = Find(player.gameData.Wp2Arg().effectCode);
    ASSERT_NE(area, nullptr);
    EXPECT_THAT(area->FindDescendant("Model")->LocalScale(), IsNear(GetParam().modelScale, 0.001f));
    const std::vector<Particle*> auras = area->FindAllInTree<Particle>();
    // An empty auraScale demands that there is no particle at all, not that the aura goes
    // unchecked.
    ASSERT_EQ(auras.size(), GetParam().auraScale.has_value() ? 1 : 0);
    if (!auras.empty()) {
        EXPECT_THAT(auras[0]->Object().Scale(), IsNear(*GetParam().auraScale, 0.001f));
    }
}

// Only Ruby's, Wormi's and Als's models grow with the range. An aura is carried by its model, and Bency's
// also spreads by itself.
INSTANTIATE_TEST_SUITE_P(Roster, LastingLook,
                         testing::ValuesIn(std::vector<LookCase>{
                             {"Ruby", Vector3(2.2f), Vector3(0.88f)},
                             {"Wormi", Vector3(2.2f), Vector3(0.88f)},
                             {"Als", {0.88f, 1, 0.88f}, Vector3(0.88f, 1, 0.88f)},
                             {"Bebee", Vector3(1), Vector3(1)},
                             {"Bency", Vector3(1), Vector3(0.88f, 1, 0.88f)},
                             {"Morpho", Vector3(1), Vector3(1)},
                             {"Doori", Vector3(1)},
                         }),
                         [](const auto& look) { return look.param.thrower; });

TEST_F(Areas, ALastingAreaWithNoLifeTimeIsGoneAsItLands) {
    Character& player = Player("Morpho", [](CharacterData& row) { row.wp2LifeTime = 0; });
    ThrowAndLand(player, center);
    // Read straight after the landing, without RunFor, so an area that lingers even briefly is
    // caught.
    EXPECT_EQ(Find(player.gameData.Wp2Arg().effectCode), nullptr);
}

TEST_F(Areas, ALastingEffectClingsToThoseWhoLeaveUntilTheAreaEnds) {
    Character& player = Player("Wormi");
    Character& enemy = Enemy(inside);
    ThrowAndLand(player, center);
    for (const Vector3& place : {inside, outside, inside, outside}) {
        enemy.SetPosition(place);
        RunFor(0.5f);
        // This is 0.7 of the move speed of 4, at both places: being outside does not end the
        // slowness.
        EXPECT_FLOAT_EQ(enemy.GetSpeed(), 2.8f);
    }
    // Four half seconds have gone by. The two paused ones must not count, or the area would be
    // past its 3 seconds; 1.1 more then bring it to 3.1.
    TogglePause();
    RunFor(2);
    EXPECT_TRUE(enemy.IsSlow());
    TogglePause();
    RunFor(1.1f);
    EXPECT_FALSE(enemy.IsSlow());
}

// The sphere's radius is half the effect range; a fighter is in once its own hit trigger touches it.
TEST_F(Areas, ALastingAreaReachesAsFarAsHalfItsEffectRange) {
    // A range of 10 reaches 5 units: 4 is within, and 6 leaves a full unit for the fighter's own
    // trigger.
    Character& player = Player("Wormi", [](CharacterData& row) { row.wp2EffectRange = 10; });
    Character& near = Enemy(center + kRight * 4.0f);
    Character& far = Enemy(center - kRight * 6.0f);
    ThrowAndLand(player, center);
    RunFor(0.2f);
    EXPECT_TRUE(near.IsSlow());
    EXPECT_FALSE(far.IsSlow());
}

TEST_F(Areas, ALastingAreaThrownAgainActsAgainOnThoseItHeldBefore) {
    Character& player = Player("Wormi");
    Character& enemy = Enemy(inside);
    for (int throwing = 0; throwing < 2; ++throwing) {
        ThrowAndLand(player, center);
        RunFor(0.2f);
        EXPECT_TRUE(enemy.IsSlow()) << throwing;
        // The area ends within these 3.2 seconds, and 2 more make 5.2, past the reload of 5, so
        // the second throw can go out.
        RunFor(3);
        EXPECT_FALSE(enemy.IsSlow()) << throwing;
        RunFor(2);  // till the throw has reloaded
    }
}

TEST_F(Areas, AlsSapHoldsOnlyThoseWhoStandInIt) {
    Character& player = Player("Als");
    Character& enemy = Enemy(inside);
    ThrowAndLand(player, center);
    for (const Vector3& place : {inside, outside, inside}) {
        enemy.SetPosition(place);
        RunFor(0.2f);
        // Unlike Wormi's, this slowness must stop within 0.2 seconds of leaving and come back on
        // return.
        EXPECT_EQ(enemy.IsSlow(), place == inside);
    }
}

// However the frames fall on the physics steps, no frame holds some of them and lets the others go.
TEST_F(Areas, AlsSapLetsGoOfAllWhoStepOutTogetherAtOnce) {
    Character& player = Player("Als");
    const std::vector<Vector3> places{inside, center - kRight, center + kForward};
    std::vector<Character*> enemies;
    for (const Vector3& place : places) enemies.push_back(&Enemy(place));
    const auto held = [&enemies] { return std::ranges::count_if(enemies, &Character::IsSlow); };
    ThrowAndLand(player, center);
    // Running 6, 7 and then 8 frames shifts the moment of stepping out against the physics steps.
    for (int offset = 0; offset < 3; ++offset) {
        for (int i = 0; i < 3; ++i) enemies[i]->SetPosition(places[i]);
        RunFrames(6 + offset);
        ASSERT_EQ(held(), 3) << offset;
        // These places are 3, about 3.2 and about 3.6 units from the center, all beyond its reach
        // of 2.2.
        for (int i = 0; i < 3; ++i) enemies[i]->SetPosition(outside + kForward * static_cast<float>(i));
        // Stops as soon as the first is let go, so another one still held at that point fails the
        // check.
        RunUntil([&held] { return held() < 3; }, 1);
        EXPECT_EQ(held(), 0) << offset;
    }
}

TEST_F(Areas, BencysPotionHoldsAFighterFacingItUntilItIsOutside) {
    Character& player = Player("Bency");
    Character& enemy = Enemy(inside);
    ThrowAndLand(player, center);
    RunFor(0.2f);
    Walk(enemy, kRight, 0.5f);
    // Half a second of walking must not move it at all. The center lies on its -kRight side, so it
    // faces that way.
    EXPECT_EQ(enemy.Position(), inside);
    EXPECT_THAT(enemy.Facing(), IsNear(-kRight, 0.01f));

    enemy.SetPosition(outside);
    RunFor(0.2f);
    EXPECT_FALSE(enemy.DisMovable());
    EXPECT_THAT(enemy.buffState, IsEmpty());
}

TEST_F(Areas, BebeesHiveStingsOnceASecondAndAtOnceAfterItWasEmpty) {
    Character& player = Player("Bebee");
    Character& enemy = Enemy(inside);
    ThrowAndLand(player, center);
    RunFor(1.3f);
    // One sting on landing and one a second later; the next in turn would come at 2 seconds.
    EXPECT_EQ(Lost(enemy), 2 * kPower);
    enemy.SetPosition(outside);
    RunFor(0.15f);
    // Back at 1.45 seconds, the enemy is stung by 1.6, which takes a rhythm begun anew on entry.
    enemy.SetPosition(inside);
    RunFor(0.15f);
    EXPECT_EQ(Lost(enemy), 3 * kPower);
}

TEST_F(Areas, DoorisDrumBeatsSixTimesEachTimeItIsThrown) {
    // The drum keeps to its count of beats, so a life time of 0 does not cut it short.
    Character& player = Player("Doori", [](CharacterData& row) { row.wp2LifeTime = 0; });
    Character& early = Enemy(inside);
    Character& late = Enemy(outside);
    ThrowAndLand(player, center);
    RunFor(1.2f);
    late.SetPosition(center);
    RunFor(2.5f);
    EXPECT_EQ(Lost(early), 6 * kBlast);
    // The late one came in at 1.2 seconds, when three of the six beats had fallen.
    EXPECT_EQ(Lost(late), 3 * kBlast);

    ThrowAndLand(player, center);
    RunFor(3.5f);
    EXPECT_EQ(Lost(early), 12 * kBlast);
}

TEST_F(Areas, HorbeesPodBurstsIntoTwelveStingsThatOnlyPoison) {
    Character& player = Player("Horbee");
    // The angle is about 81.8 degrees, the way of step 8 in the fan below: -180 + 360 * 8 / 11. At
    // 4 units the enemy is beyond half the effect range, so a sting has to fly out to it.
    Character& enemy = Enemy(center + AngleAxis(180.0f * 5 / 11, kUp) * kForward * 4.0f);
    ThrowAndLand(player, center);
    const std::vector<DefaultBullet*> stings = InFlight();
    ASSERT_THAT(stings, SizeIs(12));
    // A fan of 360 degrees, in eleven steps from straight back round to straight back.
    for (int step = 0; step <= 11; ++step) {
        const Vector3 way = AngleAxis(-180.0f + 360.0f * static_cast<float>(step) / 11, kUp) * kForward;
        const auto along = [way](const DefaultBullet* sting) {
            return Distance(sting->Object().Forward(), way) < 0.001f;
        };
        // Steps 0 and 11 both point straight back, so two stings share that way: 2 + 10 = 12.
        EXPECT_EQ(std::ranges::count_if(stings, along), step % 11 == 0 ? 2 : 1) << step;
    }
    RunFor(0.6f);
    EXPECT_EQ(Lost(enemy), 0);
    EXPECT_EQ(enemy.buffState, (BuffState{{BuffType::DOTDMG, 20}}));
    EXPECT_THAT(player.buffState, IsEmpty());
    RunFor(2.5f);
    EXPECT_EQ(Find(player.gameData.Wp2Arg().effectCode), nullptr) << "the pod has gone with its burst";
}

TEST_F(Areas, RozisPumpkinFrightensAllButTheStunned) {
    Character& player = Player("Rozi");
    Character& free = Enemy(inside);
    Character& stunned = Enemy(center - kRight);
    // The stun has to outlast the flight of the pumpkin, or this enemy would be free as it lands.
    Afflict(stunned, BuffType::STUN, 1.5f);
    ThrowAndLand(player, center);
    RunFor(1);
    EXPECT_TRUE(free.isFeared);
    EXPECT_THAT(free.Position(), IsNear(inside + kRight, 0.1f));
    EXPECT_FALSE(stunned.isFeared);
}

TEST_F(Areas, AGrenadeWithoutAnAreaJustReturnsToItsPool) {
    Character& player = Player("Kkomi", [](CharacterData& row) { row.wp2EffectCode = "Nothing"; });
    ThrowAndLand(player, center);
    // One message and no more: the unknown name is asked for once.
    EXPECT_EQ(CountLogged("ERROR - Invalid name : Nothing"), 1);
    EXPECT_EQ(Find("SWKK"), nullptr);
}

}  // namespace
}  // namespace thicket
