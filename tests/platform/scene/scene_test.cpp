/*
 * Tests the order in which objects and components get their steps, how scene changes and sequences
 * fit into frames, and how places pass from parent to child. Probes append their object's name and
 * the step to one list, then run whatever callback a test hung on that step, so a test can act
 * from inside a frame. Tests of order clear that list, run a frame or make a change, and compare
 * the whole list. Tests of sequences rely on a counter that the fixture shares with them.
 */
#include "platform/fault.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/services/time.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Steps = std::vector<std::string>;

// Notes its steps, and does whatever a test gives it to do in them.
class Probe final : public Component {
public:
    explicit Probe(Steps& steps) : _steps(steps) {}

    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& step) {
        // Recorded before the callback runs, so steps that the callback causes come later in the
        // list, and a callback that throws still leaves its own step there.
        _steps.push_back(Object().Name() + " " + step);
        if (on.contains(step)) on[step]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Steps& _steps;
};

class Scene : public EngineTest {
protected:
    // The probes write to `steps` until they are gone.
    ~Scene() override { engine.reset(); }

    Probe& AddProbe(std::string name) { return SceneObject::Create(std::move(name)).Add<Probe>(steps); }

    Steps StepsOfNextFrame() {
        steps.clear();
        RunFrames();
        return steps;
    }

    // Counts once inside StartSequence and once in each later frame, so n frames after the start
    // leave n + 1. `each` is taken by value because the sequence outlives this call and needs its
    // own copy.
    Sequence CountFrames(std::function<void()> each = {}) {
        while (true) {
            ++count;
            if (each) each();
            co_await NextFrame();
        }
    }

    Steps steps;
    int count = 0;
};

TEST_F(Scene, CopyIsCreatedOnlyOnceItsWholeTreeIsWiredAndActive) {
    const Template<Probe> pair("Top", [this](SceneObject& top) -> Probe& {
        auto& probe = top.Add<Probe>(steps);
        top.AddChild("Shown").Add<Probe>(steps);
        // Inactive before the tree is complete, so the copy gives this probe neither step; its
        // create waits until it is first activated.
        top.AddChild("Hidden").Add<Probe>(steps).SetActive(false);
        EXPECT_THAT(steps, IsEmpty());
        return probe;
    });
    const Probe& copy = pair.Copy(Scenes::Root());
    // Creates run through the active tree, parent first, before the first enable, so an OnEnable
    // here finds the other active probes created.
    EXPECT_THAT(steps, ElementsAre("Top create", "Shown create", "Top enable", "Shown enable"));

    steps.clear();
    copy.Object().FindDescendant("Hidden")->SetActive(true);
    EXPECT_THAT(steps, ElementsAre("Hidden create", "Hidden enable"));
}

TEST_F(Scene, ObjectMadeDuringAFrameStartsBeforeItsFirstStep) {
    auto& maker = AddProbe("Maker");
    RunFrames();
    maker.on["frame"] = [&] {
        AddProbe("New");
        maker.SetEnabled(false);
    };
    // New is created and enabled inside the call that makes it, ahead of Maker's disable. It joins
    // this frame for start and late, and gets its first frame step in the next one.
    EXPECT_THAT(StepsOfNextFrame(), ElementsAre("Maker frame", "New create", "New enable", "Maker disable",
                                                "New start", "New late"));
    EXPECT_THAT(StepsOfNextFrame(), ElementsAre("New frame", "New late"));
}

TEST_F(Scene, ObjectThatDestroysItselfLastsToTheEndOfTheFrameAndEmptiesItsHandles) {
    const Ref<Probe> probe = &AddProbe("A");
    const Ref<SceneObject> child = &probe->Object().AddChild("Child");
    RunFrames();
    probe->on["frame"] = [&] {
        probe->Object().Destroy();
        probe->Object().Destroy();
        child->Destroy();
    };
    EXPECT_THAT(StepsOfNextFrame(), ElementsAre("A frame", "A late", "A disable", "A destroy"));
    // The handles held live objects until the frame ended; now they are empty, and using one
    // throws instead of reaching a dead object.
    EXPECT_FALSE(probe);
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_THROW(probe->SetActive(true), std::logic_error);
}

TEST_F(Scene, SceneChangeFromAStepWaitsForTheFrameAndSparesWhatIsKept) {
    Scenes::Register(1, [this](SceneObject& scene) { scene.AddChild("Next").Add<Probe>(steps); });
    const Ref<Probe> kept = &AddProbe("Kept");
    kept->Object().KeepAcrossScenes();
    // Keeps this probe's frame and late steps out of the list. Its sequence goes on all the same,
    // since the object itself is still active.
    kept->SetEnabled(false);
    kept->StartSequence(CountFrames());
    auto& old = AddProbe("Old");
    RunFrames();

    old.on["frame"] = [] { Scenes::Load(1); };
    // The load waits for Old's late step, then the old scene goes before the new one is built.
    // Next is not started within this frame.
    EXPECT_THAT(StepsOfNextFrame(), ElementsAre("Old frame", "Old late", "Old disable", "Old destroy",
                                                "Next create", "Next enable"));
    RunFrames();
    EXPECT_TRUE(kept);
    // One count at the start and one for each of the three frames run since, the one with the
    // scene change included.
    EXPECT_EQ(count, 4);
    EXPECT_THROW(Scenes::Load(2), std::out_of_range);
}

TEST_F(Scene, ObjectMovedUnderAHiddenParentHidesAndMovedBackShows) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    SceneObject& moved = AddProbe("Moved").Object();
    RunFrames();
    steps.clear();
    // Takes effect within the call, as no frame runs before the steps are compared. Moving back
    // enables the probe again without a second create or start.
    moved.SetParent(hidden);
    EXPECT_FALSE(moved.IsActiveInTree());
    moved.SetParent(Scenes::Root());
    EXPECT_THAT(steps, ElementsAre("Moved disable", "Moved enable"));
}

TEST_F(Scene, ClosingTheGameGivesEveryObjectItsLastSteps) {
    AddProbe("Kept").Object().KeepAcrossScenes();
    AddProbe("Plain");
    RunFrames();
    steps.clear();
    Restart();
    // Kept was made first yet goes last: the scene's own objects are closed before those kept
    // across scenes.
    EXPECT_THAT(steps, ElementsAre("Plain disable", "Plain destroy", "Kept disable", "Kept destroy"));
}

TEST_F(Scene, HeldSceneOpensWhenItIsAllowedTo) {
    Scenes::Register(1, [](SceneObject&) {});
    const auto load = Scenes::LoadInBackground(1);
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveIndex(), Scenes::kNone);
    EXPECT_FALSE(load->isDone);
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_EQ(Scenes::LoadCount(), 1);

    Scenes::Load(1);
    RunFrames();
    EXPECT_EQ(Scenes::LoadCount(), 2) << "the same scene once more";
}

TEST_F(Scene, StepOrSequenceThatThrowsIsAFaultAndTheOthersGoOn) {
    auto& faulty = AddProbe("Faulty");
    AddProbe("Sound");
    RunFrames();
    faulty.on["frame"] = [] { throw std::runtime_error("broken step"); };
    const auto sequence = faulty.StartSequence(CountFrames([this] {
        if (count == 2) throw std::runtime_error("broken sequence");
    }));
    // Faulty still gets its late step after its frame step threw. The sequence counts 1 at its
    // start and throws at 2 in this frame, so the step and the sequence make one fault each.
    EXPECT_THAT(StepsOfNextFrame(), ElementsAre("Faulty frame", "Sound frame", "Faulty late", "Sound late"));
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_EQ(CountLogged("broken", LogLevel::Error), 2);
}

TEST_F(Scene, FatalErrorStopsTheEngineWithItsOwnMessage) {
    AddProbe("A").on["frame"] = [] { throw FatalError("first"); };
    AddProbe("B").on["frame"] = [] { throw FatalError("second"); };
    RunFrames();
    EXPECT_TRUE(engine->HasQuit());
    EXPECT_EQ(TakeFatalMessage(), "first");
}

TEST_F(Scene, SequenceEndsHoweverItIsStoppedFromWithin) {
    const std::vector<std::function<void(Probe&, SequenceHandle&)>> endings{
        [](Probe&, SequenceHandle& self) { self.Stop(); },
        [](Probe& owner, SequenceHandle&) { owner.Object().Destroy(); },
        [](Probe& owner, SequenceHandle&) {
            // The owner ends up active again, so a sequence that was merely paused by the
            // deactivation would go on and be noticed.
            owner.SetActive(false);
            owner.SetActive(true);
        },
    };
    for (const auto& end : endings) {
        count = 0;
        auto& owner = AddProbe("Owner");
        // Captured by reference because the first count happens inside StartSequence, before the
        // handle is assigned. By the third count it refers to the running sequence.
        SequenceHandle self;
        self = owner.StartSequence(CountFrames([&] {
            if (count == 3) end(owner, self);
        }));
        // Counts 2 and 3 come in the first two frames; the other four would raise the count if the
        // sequence had survived.
        RunFrames(6);
        EXPECT_EQ(count, 3);
        EXPECT_FALSE(self.IsRunning());
    }
}

TEST_F(Scene, SequenceDoesNotStartOnAnInactiveObjectNorOutliveItsFirstStretch) {
    auto& owner = AddProbe("Owner");
    // Runs at once up to its first wait and deactivates its owner on the way, so the next call
    // finds an inactive object and its sequence never counts.
    owner.StartSequence(CountFrames([&] { owner.SetActive(false); }));
    owner.StartSequence(CountFrames());
    RunFrames(3);
    EXPECT_EQ(count, 1);
}

TEST_F(Scene, SequenceStartedInAStepGoesOnInTheNextFrame) {
    auto& starter = AddProbe("Starter");
    RunFrames();
    bool isStarted = false;
    starter.on["frame"] = [&] {
        // Without the flag the second frame would start another sequence, and the count would be 3
        // instead of 2.
        if (!std::exchange(isStarted, true)) starter.StartSequence(CountFrames());
    };
    RunFrames();
    EXPECT_EQ(count, 1);
    RunFrames();
    EXPECT_EQ(count, 2);
}

Sequence NoteWaits(Steps* steps) {
    // Due in the seventh frame, hence the six frames that the test runs before it looks.
    co_await Seconds(7.0f / 30);
    steps->push_back(Format("waited until frame {}", Time::FrameCount()));
    co_await EndOfFrame();
    steps->emplace_back("end of frame");
}

TEST_F(Scene, WaitsEndAtTheirPlaceInTheFrame) {
    AddProbe("A").StartSequence(NoteWaits(&steps));
    RunFrames(6);
    draw = [this] { steps.emplace_back("draw"); };
    // A timed wait resumes between the frame and late steps, a wait for the end of the frame only
    // after drawing.
    EXPECT_THAT(StepsOfNextFrame(),
                ElementsAre("A frame", "waited until frame 7", "A late", "draw", "end of frame"));

    engine->Frame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

Sequence NoteFramesOfWaits(float seconds, std::vector<std::int64_t>* frames) {
    for (int wait = 0; wait < 3; ++wait) {
        co_await Seconds(seconds);
        frames->push_back(Time::FrameCount());
    }
}

// However short, a wait lets the frame end; a longer one ends in the first frame that reaches its time.
TEST_F(Scene, TimedWaitEndsInTheFirstLaterFrameThatReachesItsTime) {
    // A wait of 1.5 frames ends in frame 2 and the next is measured from there, giving 2, 4, 6.
    // Were the overshoot carried on, ends due at 1.5, 3 and 4.5 would give 2, 3, 5.
    const struct {
        float frames;
        std::vector<std::int64_t> endsAfter;
    } cases[] = {{0, {1, 2, 3}}, {0.5f, {1, 2, 3}}, {1, {1, 2, 3}}, {1.5f, {2, 4, 6}}};
    for (const auto& wait : cases) {
        std::vector<std::int64_t> frames;
        const std::int64_t start = Time::FrameCount();
        AddProbe("Waiter").StartSequence(NoteFramesOfWaits(wait.frames * kFrameSeconds, &frames));
        RunFrames(7);
        for (std::int64_t& frame : frames) frame -= start;
        EXPECT_EQ(frames, wait.endsAfter) << wait.frames << " frames";
    }
}

struct PhysicsSteps final : Component {
    void OnPhysicsStep() override { ++count; }

    int count = 0;
};

// The physics is owed only the tenth of a second that the frame counts for, however long it took.
TEST_F(Scene, LongFrameRunsThePhysicsStepsOfATenthOfASecond) {
    const PhysicsSteps& physics = SceneObject::Create("Body").Add<PhysicsSteps>();
    RunFrames();
    const int before = physics.count;
    engine->Frame(5);
    // Five steps for a tenth of a second make 0.02 seconds each; the full five seconds would have
    // brought 250.
    EXPECT_EQ(physics.count - before, 5);
}

TEST_F(Scene, ChildFollowsItsParentAndKeepsItsPlaceWhenMoved) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(kForward, 1e-5f));
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    parent.SetRotation(Euler(0, 90, 0));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) by the quarter turn about
    // y, then moved by 10 along x.
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0), 1e-5f));

    child.LookAt({12, 3, -3});
    child.SetParent(Scenes::Root());
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2, 2, 2), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Normalized(Vector3(0, 1, -1)), 1e-5f));

    auto& stretched = SceneObject::Create("Stretched");
    stretched.SetPosition({0, 1, 0});
    stretched.SetLocalScale({4, 0.5f, 8});
    // To stay at (12, 0, 0) the child needs the local place (3, -2, 0): 12 / 4 along x and (0 - 1)
    // / 0.5 along y.
    child.SetParent(stretched);
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.Scale(), IsNear(Vector3(2, 2, 2), 1e-5f));
}

TEST_F(Scene, ObjectTakesEveryPlaceItIsGivenAndItsChildrenFollow) {
    auto& object = SceneObject::Create("Object");
    const auto& child = object.AddChild("Child", kForward);
    // The origin comes last, so going back to zero has to count as a move like the others.
    for (const Vector3& place : {Vector3(3, 0, -2), Vector3(1, 1, 1), Vector3(0, 0, 0)}) {
        object.SetLocalPosition(place);
        EXPECT_THAT(object.Position(), IsNear(place, 1e-6f));
        EXPECT_THAT(child.Position(), IsNear(place + kForward, 1e-6f));
    }
}

TEST_F(Scene, AskingForAComponentThatAnObjectLacksNamesTheObject) {
    const auto& bare = SceneObject::Create("Bare");
    EXPECT_THAT([&bare] { bare.Get<Probe>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("\"Bare\" lacks a component")));
}

}  // namespace
}  // namespace thicket
