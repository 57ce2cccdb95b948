/*
 * Writes small animation texts as an asset, loads them into an Animator on a two-armed puppet and
 * steps the engine by tenths of a second. After that the tests compare the arms' transforms, the
 * state being played and the events heard with values worked out by hand. Start prepares the
 * puppet and has to come before RunTenths; the test of malformed texts needs only Install, since
 * loading fails before an animator is involved.
 */
#include "platform/animation/animator.h"

#include "platform/fault.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kClose = 1e-3f;

// The pointers stay null until Start has run, so a test that calls only Install must not touch
// them. The scene owns what they point to.
class Animation : public EngineTest {
protected:
    // These need none of the shipped assets.
    Animation() { setup.assetsFolder = folder.Path() / "assets"; }

    void Install(std::string_view text) {
        ReplaceAsset("animations/test.anim", text);
        Restart();
    }

    // A puppet whose right arm rests at (1, 0, 0) and whose left arm rests at (-1, 0, 0).
    void Start(std::string_view text) {
        // Install restarts the engine, so it comes before the puppet is made.
        Install(text);
        SceneObject& puppet = SceneObject::Create("puppet");
        SceneObject& body = puppet.AddChild("body");
        // The endings R and L make the arms a pair: a track for `arm*` drives both and is mirrored
        // on armL.
        right = &body.AddChild("armR", {1, 0, 0});
        left = &body.AddChild("armL", {-1, 0, 0});
        animator = &puppet.Add<Animator>();
        animator->SetAnimations(LoadAnimationSet("test"));
        animator->onEvent.Add([this](const std::string& name) { events.push_back(name); });
    }

    // Steps frame by frame rather than in one leap, because transitions and events depend on where
    // the frames fall: a state of 0.25 s is passed in its third frame.
    void RunTenths(int count) {
        for (int frame = 0; frame < count; ++frame) engine->Frame(0.1f);
    }

    Animator* animator = nullptr;
    SceneObject* right = nullptr;
    SceneObject* left = nullptr;
    std::vector<std::string> events;
};

TEST_F(Animation, TracksAddUpFromTheRestPoseAndMirrorOnAPair) {
    Start(R"(clip lift
                 arm* move linear 0  0 0 0 | 1  2 4 0
                 absent turn 0  9 9 9
             state Wave 1
                 use lift
                 armR move 0  0 0 5
                 arm* turn 0  0 90 0
                 arm* scale 0  2 1 1)");
    // Halfway through, lift gives (1, 2, 0). The right arm adds that and the state's own (0, 0, 5)
    // to its rest at (1, 0, 0), which makes (2, 2, 5). On the left arm the sideways move and the
    // turn change sign, while the scale does not. The track for `absent` finds no joint and does
    // no harm.
    RunTenths(5);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(2, 2, 5), kClose));
    EXPECT_THAT(left->LocalPosition(), IsNear(Vector3(-2, 2, 0), kClose));
    EXPECT_THAT(right->Forward(), IsNear(kRight, kClose));
    EXPECT_THAT(left->Forward(), IsNear(-kRight, kClose));
    EXPECT_THAT(right->LocalScale(), IsNear(Vector3(2, 1, 1), kClose));
    EXPECT_THAT(left->LocalScale(), IsNear(Vector3(2, 1, 1), kClose));

    RunTenths(10);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(3, 4, 5), kClose)) << "the last pose is held";
}

// At 0.2 s the first key, due at 0.5, already holds. At 0.6 s the arm is 0.1 / 0.25 of the way
// from 2 to 6, which is 3.6, and at 0.8 s it is 0.05 / 0.25 of the way from 6 to 0, which is 4.8.
TEST_F(Animation, ATrackHoldsItsFirstKeyUntilItsTimeAndThenGoesFromKeyToKey) {
    Start("state Nod 1 \n armR move linear 0.5  0 2 0 | 0.75  0 6 0 | 1  0 0 0");
    RunTenths(2);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 2, 0), kClose));
    RunTenths(4);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 3.6f, 0), kClose));
    RunTenths(2);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 4.8f, 0), kClose));
}

TEST_F(Animation, OnlyAnimatedChannelsAreWrittenAndTheyFadeBackToRest) {
    Start("state Up 1 \n armR move 0  0 4 0 \n state Rest 1 fade 0.4");
    RunTenths(1);
    // No track scales the arm, so a scale set by other code has to survive both the state and the
    // fade.
    right->SetLocalScale({3, 3, 3});
    animator->Play("Rest");
    // A quarter of the 0.4 s fade has passed, so a quarter of the height is gone: 4 becomes 3.
    RunTenths(1);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 3, 0), kClose));
    RunTenths(4);
    EXPECT_THAT(right->LocalPosition(), IsNear(kRight, kClose));
    EXPECT_EQ(right->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(Animation, SettingTheAnimationsAgainKeepsTheRestPose) {
    Start("state Up 1 \n armR move 0  0 4 0");
    RunTenths(1);
    // The arm is raised by 4 at this moment. Were that pose taken for the rest pose, the track
    // would be added to it again and the arm would end at 8.
    animator->SetAnimations(LoadAnimationSet("test"));
    RunTenths(2);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 4, 0), kClose));
}

TEST_F(Animation, AnotherSetMovesItsOwnJointsAtOnce) {
    ReplaceAsset("animations/other.anim", "state Lift 1 fade 0.4 \n armL move 0  0 4 0");
    Start("state Up 1 \n armR move 0  0 4 0");
    RunTenths(1);
    // The new set's first state has a fade of 0.4, yet no fade applies when the set changes: after
    // one frame armL is at its full height and armR, which the new set does not move, is back at
    // rest.
    animator->SetAnimations(LoadAnimationSet("other"));
    RunTenths(1);
    EXPECT_THAT(right->LocalPosition(), IsNear(kRight, kClose));
    EXPECT_THAT(left->LocalPosition(), IsNear(Vector3(-1, 4, 0), kClose));
}

TEST_F(Animation, AFinishedSpinDoesNotUnwindAsItFadesOut) {
    Start(R"(state Spin 1
                 armR turn linear 0  0 0 0 | 1  360 360 0
                 armL turn linear 0  0 0 0 | 1  0 0 360
             state Rest 1 fade 0.4)");
    RunTenths(10);
    animator->Play("Rest");
    // This is the middle of the fade. Blending the plain angles from 360 to 0 would give 180 here
    // and turn Right() round on both arms; blending orientations finds nothing to undo.
    RunTenths(2);
    for (const SceneObject* arm : {right, left}) {
        EXPECT_THAT(arm->Forward(), IsNear(kForward, kClose)) << arm->Name();
        EXPECT_THAT(arm->Right(), IsNear(kRight, kClose)) << arm->Name();
    }
}

TEST_F(Animation, PlayRestartsOnlyWhenGivenATimeAndSpeedScalesTheClock) {
    Start("state Idle 2 loop");
    // 0.4 s of a state 2 s long is 0.2. Playing the current state without a time leaves its clock
    // alone, and an unknown name changes nothing.
    RunTenths(4);
    animator->Play("Idle");
    animator->Play("Unknown");
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, kClose);

    // A given time sets the clock even in the current state. It stands at 0.5 while the speed is
    // 0, and then 0.1 s at double speed adds 0.2 / 2, which makes 0.6.
    animator->Play("Idle", 0.5f);
    animator->speed = 0;
    RunTenths(3);
    animator->speed = 2;
    RunTenths(1);
    EXPECT_NEAR(animator->NormalizedTime(), 0.6f, kClose);
}

TEST_F(Animation, ACycleKeepsItsStepFromStateToState) {
    Start(R"(cycle walk 1
                 armR move linear 0  0 0 0 | 1  0 10 0
             state Run 5 loop
                 use walk
             state Shoot 0.5 fade 0
                 use walk)");
    // The cycle is 0.3 into its second pass when the state changes, and one more frame brings it
    // to 0.4, hence a height of 4. A cycle that began anew with Shoot would give 1.
    RunTenths(13);
    animator->Play("Shoot");
    RunTenths(1);
    EXPECT_NEAR(right->LocalPosition().y, 4, kClose);
}

TEST_F(Animation, TransitionsFollowParametersAndTheClipsEnd) {
    Start(R"(state Shut 1
                 switch Opening if open and not locked
             state Opening 0.25
                 then Open
             state Open 1)");
    animator->SetBool("open", true);
    animator->SetBool("locked", true);
    // Both conditions of the switch must hold, so `open` alone does not leave Shut.
    RunTenths(2);
    EXPECT_TRUE(animator->IsPlaying("Shut"));

    animator->SetBool("locked", false);
    RunTenths(3);
    EXPECT_TRUE(animator->IsPlaying("Opening"));
    RunTenths(1);
    EXPECT_TRUE(animator->IsPlaying("Open"));
}

TEST_F(Animation, EventsComeOnceEachPassEvenInTheFrameThatEndsTheState) {
    Start(R"(state Pose 0.25
                 event 0 Begin
                 event 0.99 End
                 then Walk
             state Walk 0.5 loop
                 event 0.5 Step)");
    // End is due at 0.2475 s and the state ends at 0.25 s, so the third frame passes both and must
    // still raise End. In the remaining second Walk reaches its middle twice.
    RunTenths(13);
    EXPECT_THAT(events, ElementsAre("Begin", "End", "Step", "Step"));
}

TEST_F(Animation, APausedAnimatorHoldsItsPoseAndItsEvents) {
    Start("state Idle 1 \n state Strike 1 fade 0 \n armR move 0  0 4 0 \n event 0 Hit");
    RunTenths(1);
    // At speed 0 the new state's pose is still written, but its event at time 0 waits until the
    // clock moves.
    animator->speed = 0;
    animator->Play("Strike");
    RunTenths(3);
    EXPECT_THAT(right->LocalPosition(), IsNear(Vector3(1, 4, 0), kClose));
    EXPECT_THAT(events, testing::IsEmpty());
    animator->speed = 1;
    RunTenths(1);
    EXPECT_THAT(events, ElementsAre("Hit"));
}

TEST_F(Animation, AListenerThatPlaysAnotherStateEndsTheOldOne) {
    Start(R"(state Pose 0.05
                 event 0.1 First
                 event 0.2 Second
                 then Pose
             state Fall 1)");
    animator->onEvent.Add([this](const std::string&) { animator->Play("Fall"); });
    // The first frame of 0.1 s passes both events and the end of Pose. Once a listener has played
    // Fall, neither Second nor `then Pose` may follow from the old state.
    RunTenths(2);
    EXPECT_THAT(events, ElementsAre("First"));
    EXPECT_TRUE(animator->IsPlaying("Fall"));
}

TEST_F(Animation, AMalformedFileIsNamedWithItsLineAndWhatIsWrong) {
    // Pairs a text with the problem it must report; lines count from 1. A clip has to stand above
    // its use, whereas a state may be named before it is declared, as Opening is in the
    // transitions test.
    const std::pair<std::string, std::string> mistakes[] = {
        {"state Idle 1\nthen Nowhere", "line 2: there is no state \"Nowhere\""},
        {"state Idle 1\nuse nothing", "line 2: there is no clip \"nothing\" above"},
        {"state Idle 1\nstate Idle 1", "line 2: the state \"Idle\" exists already"},
        {"state Idle 1\nstate Run 0", "line 2: a length must be above 0"},
        {"state Idle 1\narm spin 0  0 0 0", "line 2: \"spin\" is not move, turn or scale"},
        {"state Idle 1\narm move 0.5  0 0 0 | 0.2  0 0 0", "line 2: the keys' times must rise from 0 to 1"},
        {"state Idle 1\narm move 0  1 2", "line 2: the line ends too early"},
        {"state Idle 1\narm move 0  1 2 3 4", "line 2: \"4\" is not expected here"},
        {"state Idle 1\nstate Run 1 loop twice", "line 2: \"twice\" is not expected here"},
        {"arm move 0  1 2 3\nstate Idle 1", "line 1: a state, clip or cycle must come first"},
        {"clip wave\nevent 0 Hit\nstate Idle 1", "line 2: this belongs in a state"},
    };
    for (const auto& [text, problem] : mistakes) {
        Install(text);
        EXPECT_THAT([] { LoadAnimationSet("test"); },
                    ThrowsMessage<FatalError>(HasSubstr("animations/test.anim, " + problem)))
            << text;
    }
    // A missing state belongs to no single line, so this message names only the file.
    Install("cycle wave 0.4\narm turn 0  0 0 0 | 1  0 90 0");
    EXPECT_THAT([] { LoadAnimationSet("test"); },
                ThrowsMessage<FatalError>(HasSubstr("animations/test.anim: it has no state")));
}

}  // namespace
}  // namespace thicket
