/*
 * Covers what a player sees while aiming, the lines of shots and the arc of a throw, and the wall
 * checks behind them. Aim() stores the stick's direction on the fighter, turns the indicator on
 * and runs frames so that it is drawn. LineEnds() then reads the lines back from the sprites as
 * drawn, in world space. Most expected ends follow from a throw point 0.3 ahead of the fighter and
 * a reach of 8 for shots and 6 for throws, unless a wall comes first.
 */
#include "characters/indicators/fw_range_indicator.h"
#include "characters/indicators/grenade_range_indicator.h"
#include "characters/weapons/grenade_pre_location.h"
#include "fight.h"
#include "platform/render/line_renderer.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

class Indicators : public Fight {
protected:
    void Aim(Character& fighter, AttackType type, Vector3 direction) {
        fighter._attackRangeVector = direction;
        // The fighter gets a frame to take in the new direction before the line is turned on, and
        // another to draw it.
        RunFrames();
        fighter.TurnOnOffAimLine(type, true);
        RunFrames();
    }

    // Where each shown line ends, as it is drawn. Each line must start at the muzzle.
    static std::vector<Vector3> LineEnds(const Character& fighter) {
        const Vector3 muzzle = Flattened(fighter._mainAttackPoints.front()->Position());
        std::vector<Vector3> ends;
        for (const SceneObject* line : fighter._fwRgIndicator->_rangeObjects) {
            if (!line->IsActiveInTree()) continue;
            const auto& drawn = line->Get<WorldSprite>();
            // The sprite's length runs along its own x, measured from the pivot: with a pivot of 0
            // it spans 0 to its width, with 0.5 half the width to either side.
            const Vector2 near = -drawn.pivot * drawn.size;
            const Vector2 far = (Vector2(1) - drawn.pivot) * drawn.size;
            // An ASSERT cannot stand in a function that returns a value, so a line that starts
            // elsewhere is reported and the loop goes on.
            EXPECT_THAT(Flattened(line->ToWorld({near.x, 0, 0})), IsNear(muzzle, 0.01f));
            ends.push_back(Flattened(line->ToWorld({far.x, 0, 0})));
        }
        return ends;
    }
};

// A wall one unit deep and four wide, its near face at a distance ahead of a fighter that aims the way it
// faces, with its throw point 0.3 ahead of it. The player may aim only when no high wall stands within 1 of
// the fighter toward its throw point, nor within 2 of the throw point along the aim, however far the stick is
// pulled.
struct WallCase {
    const char* name;
    float face;
    Layer layer;
    // The length of the aim vector, 1 for a stick pulled all the way.
    float pull;
    bool isAhead;
    float inTheAim;  // From the throw point, or -1 where none is within 2.
};

class WallAhead : public Indicators, public testing::WithParamInterface<WallCase> {};

TEST_P(WallAhead, CountsWithinOneOfTheFighterAndWithinTwoOfItsThrowPoint) {
    const WallCase& wall = GetParam();
    Character& player = Player("Kkomi");
    player.SetPosition({5, 0, 0});
    // The centre lies half the wall's depth behind its near face. The wall spans x from 3 to 7, so
    // a check cast from the world's origin instead of the fighter would miss it.
    AddWall({5, wall.face + 0.5f}, {4, 1}, wall.layer);
    player._attackRangeVector = kForward * wall.pull;
    RunFrames();
    EXPECT_EQ(player.CheckBaseFrontObs(), wall.isAhead);
    EXPECT_NEAR(player.APFrontObsDistance(), wall.inTheAim, 0.001f);
}

// The two distances have different starts. A face at 1.2 is beyond 1 of the fighter but 0.9 from
// the throw point, and one at 2.5 is 2.2 from it, hence -1. The middle wall is near enough for
// both and counts for neither.
INSTANTIATE_TEST_SUITE_P(Indicators, WallAhead,
                         testing::Values(WallCase{"Close", 0.8f, Layer::Obstacle_High, 1, true, 0.5f},
                                         WallCase{"OutOfReach", 1.2f, Layer::Obstacle_High, 1, false, 0.9f},
                                         WallCase{"FarInTheAim", 2.2f, Layer::Obstacle_High, 1, false, 1.9f},
                                         WallCase{"BeyondTheAim", 2.5f, Layer::Obstacle_High, 1, false, -1},
                                         WallCase{"InAHalfPulledAim", 2.2f, Layer::Obstacle_High, 0.5f, false,
                                                  1.9f},
                                         WallCase{"Middle", 0.8f, Layer::Obstacle_Middle, 1, false, -1}),
                         [](const auto& wall) { return wall.param.name; });

TEST_F(Indicators, TheAimLineEndsAtAWallOrTheRangeAndGoesWithTheShot) {
    Character& player = Player("Ari");
    // Its near face is at x = 4. A middle wall, which the aiming checks ignore, still stops this
    // line.
    AddWall({4.5f, 0}, {1, 4}, Layer::Obstacle_Middle);
    Aim(player, AttackType::Normal, kRight);
    EXPECT_THAT(LineEnds(player), ElementsAre(IsNear(Vector3(4, 0, 0), 0.1f)));
    Aim(player, AttackType::Normal, -kRight);
    EXPECT_THAT(LineEnds(player), ElementsAre(IsNear(Vector3(-8.3f, 0, 0), 0.1f)));
    player.Shoot();
    EXPECT_THAT(LineEnds(player), IsEmpty());

    Aim(player, AttackType::Normal, kRight);
    Afflict(player, BuffType::STUN, 1);
    // Letting go must work under a stun as well, or the line would stay on screen.
    player.TurnOnOffAimLine(AttackType::Normal, false);
    EXPECT_THAT(LineEnds(player), IsEmpty()) << "let go during a stun";

    Character& enemy = Enemy({0, 0, 5});
    // Indicators are for the player: an enemy may aim, but nothing is shown.
    Aim(enemy, AttackType::Normal, kRight);
    Aim(enemy, AttackType::Grenade, kRight);
    EXPECT_THAT(LineEnds(enemy), IsEmpty());
    EXPECT_FALSE(enemy._grndRgIndicator->Object().IsActiveInTree());
}

TEST_F(Indicators, ACharmOrAFearTakesTheAimAway) {
    Character& player = Player("Ari");
    Aim(player, AttackType::Normal, kRight);
    player.Charm({0, 0, 5});
    EXPECT_THAT(LineEnds(player), IsEmpty());

    player.isCharmed = false;  // As the aura does when it lets go.
    Aim(player, AttackType::Grenade, kForward);
    Afflict(player, BuffType::STUN, 1);
    player.Fear({0, 0, 5});
    EXPECT_FALSE(player._grndRgIndicator->IsActive());
    EXPECT_FALSE(player.isFeared) << "only the aim, under a stun";
}

TEST_F(Indicators, ZedsLinePassesWalls) {
    Character& player = Player("Zed");
    // The wall's face is at 3.5, and the line runs on to its full reach.
    AddWall({0, 4}, {4, 1});
    Aim(player, AttackType::Normal, kForward);
    EXPECT_THAT(LineEnds(player), ElementsAre(IsNear(Vector3(0, 0, 8.3f), 0.1f)));
}

TEST_F(Indicators, EachLineOfAFanEndsAtItsOwnWall) {
    Character& player = Player("Doogie", [](CharacterData& row) {
        row.wp1ShotCount = 3;
        row.wp1MultyAngle = 180;
    });
    AddWall({4.5f, 0}, {1, 4});
    Aim(player, AttackType::Normal, kForward);
    // The order is the middle line, then left, then right. Three shots over 180 degrees lie 90
    // apart and start at z = 0.3. The left one runs its full 8, the right one stops at the wall's
    // face.
    EXPECT_THAT(LineEnds(player),
                ElementsAre(IsNear(Vector3(0, 0, 8.3f), 0.1f), IsNear(Vector3(-8, 0, 0.3f), 0.1f),
                            IsNear(Vector3(4, 0, 0.3f), 0.1f)));
    player.TurnOnOffAimLine(AttackType::Normal, false);
    Aim(player, AttackType::Normal, kForward);
    EXPECT_THAT(LineEnds(player), SizeIs(3)) << "aimed again";
}

// One shot of its own and one more from each of the twelve options of a full set of gear, for each fighter
// whose shots fan out.
class WidestFan : public Indicators, public testing::WithParamInterface<const char*> {};

TEST_P(WidestFan, ShowsALineForEachShot) {
    Character& player = Player(GetParam(), [](CharacterData& row) {
        // Spread as above, thirteen lines have twelve gaps of 10 degrees.
        row.wp1ShotCount = 13;
        row.wp1MultyAngle = 120;
    });
    Aim(player, AttackType::Normal, kForward);
    EXPECT_THAT(LineEnds(player), SizeIs(13));
}

INSTANTIATE_TEST_SUITE_P(Indicators, WidestFan, testing::Values("Doogie", "Shasha"),
                         [](const auto& name) { return name.param; });

TEST_F(Indicators, AThrowPassesAMiddleWallAndLandsShortOfAHighOneAsItsArcShows) {
    Character& player = Player("Kkomi");
    AddWall({0, 2}, {4, 1}, Layer::Obstacle_Middle);
    AddWall({0, 5.8f}, {4, 1});
    // A reference, so that each check below sees the arc as last drawn.
    const std::vector<Vector3>& arc = player._grndRgIndicator->_lineRenderer->points;
    Aim(player, AttackType::Grenade, -kForward);
    EXPECT_THAT(arc.back(), IsNear(Vector3(0, 0, -6.3f), 0.01f));
    Aim(player, AttackType::Grenade, kForward);
    EXPECT_TRUE(player._grndRgIndicator->IsActive());
    // The high wall's face is at 5.3 and the landing 0.5 short of it. Without that wall the throw
    // would reach 6.3, as it does backward.
    const Vector3 landing{0, 0, 4.8f};
    ASSERT_THAT(arc, SizeIs(13));
    EXPECT_THAT(arc.back(), IsNear(landing, 0.01f));
    // A copy, since it is compared after the throw. Of 13 points, index 6 is the middle one, above
    // the halfway point at z = 2.55.
    const Vector3 top = arc[6];
    const Vector3 throwPoint = player._subAttackPoint->Position();
    EXPECT_THAT(Flattened(top), IsNear(Flattened(throwPoint + landing) / 2.0f, 0.01f));

    player.Throw();
    EXPECT_FALSE(player._grndRgIndicator->IsActive());
    // The flight takes about a second. Halfway, the grenade must be at the arc's top and the
    // marker's inner ring at half its size; by 1.05 seconds the marker has given way to the
    // explosion.
    RunFor(0.5f);
    EXPECT_THAT(InFlight().at(0)->Position(), IsNear(top, 0.01f));
    const auto& marker = Element("GPL").Get<GrenadePreLocation>();
    EXPECT_THAT(marker.Position(), IsNear(landing, 0.01f));
    EXPECT_NEAR(marker._currentTimeRendererObject->Scale().x, 1.1f, 0.01f) << "half of the radius";
    RunFor(0.55f);
    EXPECT_FALSE(marker.IsActive());
    EXPECT_THAT(Element("SEKK").Position(), IsNear(landing, 0.01f));
}

}  // namespace
}  // namespace thicket
