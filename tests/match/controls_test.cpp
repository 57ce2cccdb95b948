#include <algorithm>

#include "characters/indicators/fw_range_indicator.h"
#include "characters/indicators/grenade_range_indicator.h"
#include "match/controls/joystick.h"
#include "match/controls/tap_button.h"
#include "match/player_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "support/arena.h"

namespace thicket {
namespace {

constexpr int kThumb = 3;

void PlainWeapons(CharacterData& row) {
    row.moveSpeed = 3.8f;
    row.wp1Range = 7;
    row.wp1Reload = 1;
    row.wp1FlySpeed = 12;
    row.wp2Range = 5;
    row.wp2Reload = 6;
    row.skillReload = 10;
}

class Thumb : public Arena {
protected:
    void Hold(std::string_view control, Vector2 pull = {}) {
        InputFeed::FingerDown(kThumb, CenterOf(Element(control)));
        RunFrames();
        if (pull != Vector2()) Pull(control, pull);
    }

    void Pull(std::string_view control, Vector2 pull) {
        _finger = CenterOf(Element(control)) + pull;
        InputFeed::FingerMove(kThumb, _finger);
        RunFrames(2);
    }

    void Release() {
        InputFeed::FingerUp(kThumb, _finger);
        RunFrames();
    }

    static bool IsAiming(const Character& fighter) {
        return fighter._attackRangeVector != kZero || fighter._fwRgIndicator->IsActive() ||
               fighter._grndRgIndicator->IsActive();
    }

private:
    Vector2 _finger;
};

class Sticks : public Thumb {
protected:
    Character& ari = SpawnPlayer("Ari", PlainWeapons);
};

TEST(StickEvent, TextNamesItsType) {
    const CtrlEventArgs press{
        .direction = kForward, .eventType = TouchEvent::Down, .isAble = true, .isTouch = true, .num = 1};
    EXPECT_EQ(press.ToString(), "Dir : (0, 0, 1)\tAble : true  \tTouch : true\tNumber : 1\teventType : Down");
}

TEST_F(Sticks, SeventyUnitsAreAFullDeflectionOfEveryStick) {
    const std::pair<const char*, JoystickType> sticks[] = {{"MoveStick", JoystickType::Move},
                                                           {"StickA", JoystickType::AttackA},
                                                           {"StickB", JoystickType::AttackB}};
    for (const auto& [control, type] : sticks) {
        Hold(control, {35, 0});
        EXPECT_THAT(Joystick::GetJoystick(type)->direction, IsNear(Vector3(0.5f, 0, 0), 0.001f)) << control;
        Pull(control, {0, 200});
        EXPECT_THAT(Joystick::GetJoystick(type)->direction, IsNear(kForward, 0.01f)) << control;
        EXPECT_TRUE(Joystick::GetJoystickStay(type));
        Pull(control, {15, 0});
        EXPECT_TRUE(Joystick::GetJoystickStay(type)) << control << ": out of the dead zone, a fifth";
        Pull(control, {5, 0});
        EXPECT_TRUE(Joystick::GetJoystickCancel(type));
        Release();
    }
    EXPECT_THAT(InFlight(), testing::IsEmpty()) << "both attacks were called off";
}

// A thumb that moves the stick out walks the fighter in that very frame, a step of 4 at 30 frames a second.
TEST_F(Sticks, PullOnTheMoveStickWalksTheFighterAtOnce) {
    Hold("MoveStick");
    const Vector3 start = ari.Position();
    InputFeed::FingerMove(kThumb, CenterOf(Element("MoveStick")) + Vector2(70, 0));
    RunFrames();
    EXPECT_THAT(ari.Position() - start, IsNear(Vector3(4.0f / 30, 0, 0), 0.001f));
    RunFrames(3);
    EXPECT_TRUE(ari.animator->IsPlaying("Run"));

    Release();
    RunFrames();
    EXPECT_TRUE(ari.animator->IsPlaying("Idle")) << "let go, it stands";
}

// The move stick comes to a thumb that lands anywhere on the left, so the press itself walks nowhere.
TEST_F(Sticks, MoveStickComesToTheThumbWhereverItLands) {
    const Vector2 press = CenterOf(Element("MoveStick")) + Vector2(150, 100);
    InputFeed::FingerDown(kThumb, press);
    RunFrames(3);
    EXPECT_EQ(ari.Position(), kZero);

    const Vector3 start = ari.Position();
    InputFeed::FingerMove(kThumb, press + Vector2(0, 70));
    RunFrames();
    EXPECT_THAT(ari.Position() - start, IsNear(Vector3(0, 0, 4.0f / 30), 0.001f))
        << "from where the thumb landed";
    InputFeed::FingerUp(kThumb, press + Vector2(0, 70));
    RunFrames();
}

// Its ground is the left 45 % of the screen below the top 15 %, which it leaves to the clock and the feed.
TEST_F(Sticks, MoveStickTakesOnlyAThumbThatLandsOnItsGround) {
    const struct {
        Vector2 share;
        bool walks;
    } cases[] = {{{0.05f, 0.05f}, true}, {{0.42f, 0.8f}, true}, {{0.5f, 0.3f}, false}, {{0.3f, 0.9f}, false}};
    for (const auto& [share, walks] : cases) {
        SCOPED_TRACE(testing::PrintToString(share));
        const Vector2 press = Screen::Size() * share;
        const Vector3 start = ari.Position();
        InputFeed::FingerDown(kThumb, press);
        RunFrames(2);
        InputFeed::FingerMove(kThumb, press + Vector2(0, 70));
        RunFrames();
        EXPECT_EQ(ari.Position() != start, walks);
        InputFeed::FingerUp(kThumb, press + Vector2(0, 70));
        RunFrames(2);
    }
}

TEST_F(Sticks, AControlShowsItsBaseOnlyUnderTheThumbAndItsCooldownOnlyWhileItCools) {
    for (const std::string control : {"MoveStick", "StickA", "StickB", "Skill"}) {
        EXPECT_EQ(Find(control + "/Base"), nullptr) << control;
        EXPECT_EQ(Find(control + "/Cooldown"), nullptr) << control;
    }
    Hold("StickA", {35, 0});
    EXPECT_NE(Find("StickA/Base"), nullptr);
    Release();
    EXPECT_EQ(Find("StickA/Base"), nullptr);
    EXPECT_NE(Find("StickA/Cooldown"), nullptr);
}

TEST_F(Sticks, RestingThumbKeepsTheFighterWalkingWhileTheOtherShoots) {
    SpawnEnemy("Baba", {3, 0, 5});
    Hold("MoveStick", {70, 0});
    const Vector3 start = ari.Position();
    Tap("StickA");
    EXPECT_EQ(InFlight().size(), 1);
    RunFrames(27);
    EXPECT_THAT(ari.Position() - start, IsNear(Vector3(4, 0, 0), 0.05f));

    Release();
    const Vector3 end = ari.Position();
    RunFrames(5);
    EXPECT_EQ(ari.Position(), end);
}

TEST_F(Sticks, KeysStandInForFingersAndLosingTheFocusLetsGo) {
    SpawnEnemy("Baba", {-3, 0, 3});
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::A);
    for (const Key key : {Key::J, Key::L}) Press(key);
    RunFor(0.5f);
    Press(Key::K);
    RunFrames();
    EXPECT_THAT(Normalized(ari.Position()), IsNear(Normalized(Vector3(-1, 0, 1)), 0.01f));
    EXPECT_TRUE(StickIsCooling(Joystick::kMainStick));
    EXPECT_TRUE(StickIsCooling(Joystick::kThrowStick));

    InputFeed::ReleaseAll();
    RunFrames(2);
    const Vector3 end = ari.Position();
    RunFor(5);
    EXPECT_EQ(ari.Position(), end);
    EXPECT_TRUE(SkillButtonIsCooling());
}

TEST_F(Sticks, LosingTheFocusCallsAnAttackOff) {
    SpawnEnemy("Baba", {0, 0, 4});
    for (const char* stick : {"StickA", "StickB"}) {
        for (const Vector2& pull : {Vector2(), Vector2(70, 0)}) {
            Hold(stick, pull);
            InputFeed::ReleaseAll();
            RunFrames(2);
            EXPECT_THAT(InFlight(), testing::IsEmpty()) << stick;
            EXPECT_FALSE(IsAiming(ari)) << stick;
        }
    }
}

TEST_F(Thumb, BurrowingCallsOffTheAimUnderIt) {
    const Character& wormi = SpawnPlayer("Wormi", PlainWeapons);
    SpawnEnemy("Baba", {0, 0, 6});
    Hold("StickA", {70, 0});
    ASSERT_TRUE(IsAiming(wormi));
    Tap("Skill");
    Release();
    RunUntil(SkillButtonIsCooling);
    EXPECT_FALSE(IsAiming(wormi));
    EXPECT_THAT(InFlight(), testing::IsEmpty());

    Tap("StickA");
    ASSERT_EQ(InFlight().size(), 1);
    EXPECT_THAT(InFlight()[0]->Object().Forward(), IsNear(kForward, 0.01f)) << "a tap, not the old aim";
}

TEST_F(Sticks, DragShootsAlongTheAimUnlessAWallIsInTheWay) {
    AddWall({0, 2}, {4, 1});
    Hold("StickA", {0, 70});
    RunFrames(2);
    Release();
    EXPECT_THAT(InFlight(), testing::IsEmpty());

    Hold("StickA", {0, 70});
    Pull("StickA", {-70, 0});
    RunFrames(2);
    Release();
    ASSERT_EQ(InFlight().size(), 1);
    EXPECT_THAT(InFlight()[0]->Object().Forward(), IsNear(-kRight, 0.01f));
}

// The wall stands 0.8 ahead. The aim is read once, before the fighter has turned to it, while its throw point
// is still against the wall.
TEST_F(Sticks, FlickAwayFromAWallRightAheadIsCalledOff) {
    AddWall({0, 1.3f}, {4, 1});
    const Vector2 stick = CenterOf(Element("StickA"));
    InputFeed::FingerDown(kThumb, stick);
    RunFrames();
    InputFeed::FingerMove(kThumb, stick + Vector2(0, -70));
    RunFrames();
    InputFeed::FingerUp(kThumb, stick + Vector2(0, -70));
    RunFrames();
    EXPECT_THAT(InFlight(), testing::IsEmpty());
    EXPECT_FALSE(StickIsCooling(Joystick::kMainStick));
}

// A wall within 2 of the point that the throw leaves from, a little ahead of the fighter, calls the throw
// off.
TEST_F(Thumb, ThrowOverAWallNeedsTwoUnitsOfRoom) {
    for (const auto& [distance, throws] : {std::pair{1.5f, false}, {2.5f, true}}) {
        Restart();
        SpawnPlayer("Ari", PlainWeapons);
        AddWall({0, distance + 0.5f}, {4, 1});
        Hold("StickB", {0, 70});
        RunFrames(2);
        Release();
        EXPECT_EQ(StickIsCooling(Joystick::kThrowStick), throws) << "a wall " << distance << " ahead";
    }
}

// A tap takes the nearest enemy within the weapon's reach and one more: 7 for the shot, 5 for the throw.
TEST_F(Thumb, TapAttacksOnlySomeoneWithinOneBeyondTheWeaponsReach) {
    struct Tapped {
        const char* stick;
        float distance;
        bool attacks;
    };
    for (const auto& [stick, distance, attacks] : {Tapped{"StickA", 7.9f, true},
                                                   {"StickA", 8.1f, false},
                                                   {"StickB", 5.9f, true},
                                                   {"StickB", 6.1f, false}}) {
        Restart();
        SpawnPlayer("Ari", PlainWeapons);
        SpawnEnemy("Baba", {0, 0, distance});
        Tap(stick);
        EXPECT_EQ(InFlight().empty(), !attacks) << stick << " with an enemy " << distance << " off";
    }
}

// Each attack stick shows its own aim line, and the fighter holds up that weapon, while it aims; none once
// pulled back or let go.
TEST_F(Sticks, AimLineAndStanceShowOnlyWhileTheStickAims) {
    SpawnEnemy("Baba", {0, 0, 20});
    struct Aiming {
        const char* stick;
        const Component* line;
        const char* stance;
    };
    for (const auto& [stick, line, stance] : {Aiming{"StickA", ari._fwRgIndicator, "IdleMainAim"},
                                              Aiming{"StickB", ari._grndRgIndicator, "IdleSubAim"}}) {
        Hold(stick, {0, 70});
        EXPECT_TRUE(line->IsActive()) << stick << " aiming";
        EXPECT_TRUE(ari.animator->IsPlaying(stance)) << stick << " aiming";
        Pull(stick, {5, 0});
        EXPECT_FALSE(line->IsActive()) << stick << " pulled back";
        EXPECT_TRUE(ari.animator->IsPlaying("Idle")) << stick << " pulled back";
        Pull(stick, {0, 70});
        ASSERT_TRUE(line->IsActive()) << stick << " aiming again";
        Release();
        EXPECT_FALSE(line->IsActive()) << stick << " let go";
        RunFor(6);
    }

    // Let go while the shot that the other stick fired still plays, it throws nothing, and leaves no line and
    // no aim.
    Hold("StickA", {0, 70});
    Release();
    ASSERT_TRUE(ari.IsShootAnim());
    Hold("StickB", {0, 70});
    Release();
    ASSERT_TRUE(ari.IsShootAnim());
    EXPECT_FALSE(ari._grndRgIndicator->IsActive());
    EXPECT_FALSE(StickIsCooling(Joystick::kThrowStick));
    EXPECT_EQ(ari._attackRangeVector, kZero) << "its aim called off";
    EXPECT_EQ(ari.currentAttackInput, AttackInputType::NONE);
}

// An enemy stands within a tapped throw's reach. The other stick's aim arms the release, yet a throw that was
// pulled back goes neither along its aim nor at the enemy.
TEST_F(Sticks, ThrowPulledBackStaysCalledOffWhileTheOtherStickAims) {
    constexpr int kOtherThumb = kThumb + 1;
    SpawnEnemy("Baba", {-3, 0, 3});
    struct Ending {
        const char* how;
        Vector2 end;
        bool throws;
    };
    for (const auto& [how, end, throws] :
         {Ending{"let go out", {70, 0}, true}, Ending{"pulled back", {5, 0}, false}}) {
        Hold("StickA", {0, 70});
        const Vector2 stickB = CenterOf(Element("StickB"));
        InputFeed::FingerDown(kOtherThumb, stickB);
        RunFrames();
        for (const Vector2& pull : {Vector2(70, 0), end}) {
            InputFeed::FingerMove(kOtherThumb, stickB + pull);
            RunFrames(2);
        }
        InputFeed::FingerUp(kOtherThumb, stickB + end);
        RunFrames();
        EXPECT_EQ(StickIsCooling(Joystick::kThrowStick), throws) << how;
        Release();
        RunFor(6);
    }
}

// After a shot aimed to the right, a tap finds nobody within reach and shoots nothing.
TEST_F(Sticks, TapThatFindsNobodyLeavesTheFacingToTheWalk) {
    SpawnEnemy("Baba", {0, 0, 20});
    Hold("StickA", {70, 0});
    Release();
    ASSERT_EQ(InFlight().size(), 1);
    RunFor(1.1f);  // The reload, and the shot's flight.
    Tap("StickA");
    EXPECT_THAT(InFlight(), testing::IsEmpty());
    EXPECT_EQ(ari._attackRangeVector, kZero);
    Hold("MoveStick", {0, 70});
    RunFrames(10);
    EXPECT_THAT(ari.Facing(), IsNear(kForward, 0.01f));
    Release();
}

// One flag arms the release of both sticks: a thumb resting on the shot stick, still in its dead zone, has
// its press spent by the throw that the other thumb taps.
TEST_F(Sticks, ThrowTappedBesideARestingThumbSpendsItsPress) {
    constexpr int kOtherThumb = kThumb + 1;
    SpawnEnemy("Baba", {0, 0, 4});
    Hold("StickA");
    const Vector2 stickB = CenterOf(Element("StickB"));
    InputFeed::FingerDown(kOtherThumb, stickB);
    RunFrames();
    InputFeed::FingerUp(kOtherThumb, stickB);
    RunFor(1);  // The throw's pose has ended.
    ASSERT_TRUE(StickIsCooling(Joystick::kThrowStick));
    Release();
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(InFlight(), &DefaultBullet::isGrenade)) << "no shot";
}

TEST_F(Sticks, TapTakesTheNearestEnemyThatCanBeSeenEvenAtTheOrigin) {
    const auto& player = ari.Object().Get<PlayerCtrl>();
    ari.SetPosition({0, 0, -7.5f});
    Character& hidden = SpawnEnemy("Baba", {2, 0, -7.5f});
    hidden.isBush = true;
    Tap("StickA");
    EXPECT_THAT(InFlight(), testing::IsEmpty());

    SpawnEnemy("Baba", kZero);
    Tap("StickA");
    ASSERT_EQ(InFlight().size(), 1);
    EXPECT_THAT(InFlight()[0]->Object().Forward(), IsNear(kForward, 0.01f));

    hidden.isBushAttack = true;
    EXPECT_EQ(player.FindNearstTarget(8), hidden.Position());
}

TEST_F(Sticks, ThumbThatWobblesInsideTheDeadZoneStillTaps) {
    SpawnEnemy("Baba", {0, 0, 5});
    int sent = 0;
    Stick(Joystick::kMainStick).OnDragEventListener.Add([&sent](const CtrlEventArgs& /*event*/) { ++sent; });

    // 14 units are a fifth of a full deflection, the dead zone's edge.
    Hold("StickA");
    for (const Vector2& wobble : {Vector2(5, 0), Vector2(-9, 9), Vector2(0, -13)}) Pull("StickA", wobble);
    EXPECT_EQ(sent, 0);
    EXPECT_THAT(InFlight(), testing::IsEmpty());
    Release();
    ASSERT_EQ(InFlight().size(), 1);
    EXPECT_THAT(InFlight()[0]->Object().Forward(), IsNear(kForward, 0.01f)) << "at the enemy, as a tap";
}

// A thumb that leaves the dead zone and lifts within one frame has its drag echoed at the frame's end, after
// the release: the echo must not spoil the press that comes next.
TEST_F(Sticks, TapAfterAFlickThatEndedInItsOwnFrameStillShoots) {
    SpawnEnemy("Baba", {0, 0, 5});
    const Vector2 stick = CenterOf(Element("StickA"));
    InputFeed::FingerDown(kThumb, stick);
    RunFrames();
    InputFeed::FingerUp(kThumb, stick + Vector2(0, 70));
    RunFor(1.1f);  // The reload.
    ASSERT_THAT(InFlight(), testing::IsEmpty());
    Tap("StickA");
    EXPECT_EQ(InFlight().size(), 1);
}

TEST_F(Sticks, TappedThrowAtSomeoneJustOutOfRangeGoesAsFarAsItCan) {
    SpawnEnemy("Baba", {5.8f, 0, 0});
    Tap("StickB");
    EXPECT_THAT(Element("GPL").Position(), IsNear(Vector3(5, 0, 0), 0.1f));
}

TEST_F(Sticks, CooldownRefusesTouchesStandsInAPauseAndOfNoLengthEndsAtOnce) {
    SpawnEnemy("Baba", {0, 0, 7.9f});
    Tap("StickA");
    TogglePause();
    RunFor(2);
    TogglePause();
    Tap("StickA");
    EXPECT_EQ(InFlight().size(), 1);
    EXPECT_TRUE(StickIsCooling(Joystick::kMainStick));
    RunFor(1);
    EXPECT_FALSE(StickIsCooling(Joystick::kMainStick));

    for (const float length : {0.0f, -1.0f}) {
        Controls().SetJoystickCoolTime(Joystick::kSkillButton, length, false);
        Controls().PlaySkillCooltime();
        EXPECT_FALSE(SkillButtonIsCooling());
    }
}

TEST_F(Sticks, ControlsShowTheFightersOwnIcons) {
    EXPECT_EQ(Stick(Joystick::kMainStick)._buttonIconImage->sprite->Name(), "primary_ari");
    EXPECT_EQ(Stick(Joystick::kThrowStick)._buttonIconImage->sprite->Name(), "secondary_ari");
    EXPECT_EQ(Controls()._skillButton->_buttonIconImage->sprite->Name(), "skill_ari");
}

// The shot reloads in a second, under a cover that shrinks with the time left.
TEST_F(Sticks, ReloadCoversTheStickAndUncoversItAsItRuns) {
    SpawnEnemy("Baba", {0, 0, 5});
    const Image& cover = *Stick(Joystick::kMainStick)._coolTimeImage;
    EXPECT_FALSE(cover.IsActive());
    Tap("StickA");
    RunFor(0.5f);
    EXPECT_TRUE(cover.IsActive());
    EXPECT_NEAR(cover.fillAmount, 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(cover.IsActive());
    EXPECT_EQ(cover.fillAmount, 0);
}

TEST_F(Thumb, SkillButtonIsCoveredWhileBabasChargeLasts) {
    SpawnPlayer("Baba", PlainWeapons);
    const Image& cover = *Controls()._skillButton->_coolTimeImage;
    Tap("Skill");
    EXPECT_TRUE(cover.IsActive());
    EXPECT_EQ(cover.fillAmount, 1);
}

TEST_F(Thumb, SkillButtonTakesNoTapsWhileItCools) {
    SpawnPlayer("Bebee", PlainWeapons);
    Tap("Skill");
    ASSERT_TRUE(SkillButtonIsCooling());
    RunFor(5);
    Tap("Skill");
    RunFor(5.1f);
    EXPECT_FALSE(SkillButtonIsCooling()) << "ten seconds after the first tap, not the second";
}

}  // namespace
}  // namespace thicket
