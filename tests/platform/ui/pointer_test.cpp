/*
 * Feeds fingers, wheel turns and keys to a canvas and checks which element receives what, and in
 * which order. The tests queue input through InputFeed, or through helpers such as Tap, Drag and
 * Press, and then run frames, since the input reaches elements as frames pass. Stick and Pad log
 * what their handlers hear, while counting buttons add to the shared clicks. Scroll lists are
 * judged by the height of their content, which grows as the finger moves to a larger y. Event logs
 * are compared whole, so one event too many fails a test as surely as one too few.
 */
#include "platform/ui/interface_test.h"
#include "platform/ui/key_fingers.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes presses and drags, as a joystick does, and notes them.
struct Stick final : Component, PressHandler, DragHandler {
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }

    // Positions are rounded to whole units so that the expected strings stay short: 150.503 is
    // logged as 151 and 249.497 as 249.
    void Note(std::string_view what, const PointerEvent& event) {
        events.push_back(Format("{} {:.0f} {:.0f}", what, event.position.x, event.position.y));
    }

    std::vector<std::string> events;
};

using Pointers = InterfaceTest;

TEST_F(Pointers, TwoFingersWorkTwoElementsAndAThirdCannotStealOne) {
    const Stick& left = AddBox(canvas, {100, 100}).Add<Stick>();
    const Stick& right = AddBox(canvas, {900, 100}).Add<Stick>();
    InputFeed::FingerDown(1, {100, 100});
    InputFeed::FingerDown(2, {900, 100});
    // The third finger comes down beside the first while that one still holds left. The log of
    // left must therefore show one down and nothing of the third finger, not even its release.
    InputFeed::FingerDown(3, {110, 110});
    RunFrames();
    InputFeed::FingerMove(1, {102, 100});
    // This finger is lifted far from where it came down, with no move in between. The element
    // still hears a drag to the new place before the up, so a handler never sees the position jump
    // at the release.
    InputFeed::FingerUp(2, {500, 300});
    InputFeed::FingerUp(3, {110, 110});
    RunFrames(2);
    EXPECT_THAT(left.events, ElementsAre("down 100 100", "drag 102 100"));
    EXPECT_THAT(right.events, ElementsAre("down 900 100", "drag 500 300", "up 500 300"));
}

// Takes presses, and notes them after its start.
struct Pad final : Component, PressHandler {
    void OnStart() override { events.emplace_back("start"); }
    void OnPointerDown(const PointerEvent& /*event*/) override { events.emplace_back("down"); }

    std::vector<std::string> events;
};

TEST_F(Pointers, ANewElementStartsBeforeItsFirstTouchEvenInAFrameWithoutPhysics) {
    const Pad& pad = AddBox(canvas, {100, 100}).Add<Pad>();
    InputFeed::FingerDown(1, {100, 100});
    // One frame has to bring both the start and the press. Running more frames would hide a press
    // that came late.
    engine->Frame(0.01f);
    EXPECT_THAT(pad.events, ElementsAre("start", "down"));
}

TEST_F(Pointers, TapsWithinOneFrameAreSpreadOverFramesAndNoneIsLost) {
    AddCountingButton(canvas, {100, 100});
    // All four events are queued before the first frame runs.
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::FingerDown(0, {100, 100});
        InputFeed::FingerUp(0, {100, 100});
    }
    // Each frame takes one step of the queue: down (0 clicks), up (1), down (still 1), up (2).
    // Handling everything in one frame would give 2 at once, and keeping only the latest state
    // would lose a tap.
    for (const int expected : {0, 1, 1, 2}) {
        RunFrames();
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(Pointers, NoClickComesFromSlidingOffLosingFocusOrACoveredOrDisabledButton) {
    Button& button = AddCountingButton(canvas, {100, 100});
    Drag({100, 100}, {300, 100});

    InputFeed::FingerDown(0, {100, 100});
    RunFrames();
    EXPECT_TRUE(button.IsPressed());
    // Letting everything go must end the press without counting as a click, unlike lifting the
    // finger over the button.
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_FALSE(button.IsPressed());

    // The cover is added after the button at the same place, so it lies on top and takes the tap.
    SceneObject& cover = AddBox(canvas, {100, 100});
    Tap({100, 100});
    // The cover has to go first, or the next tap would miss the button for the old reason and say
    // nothing about interactable.
    cover.SetActive(false);
    button.interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);

    // The same button now has to click once, which shows that the zero above came from the four
    // obstacles and not from a button that never worked.
    button.interactable = true;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, AFingerLostWithTheFocusLetsGoWhereItLastWas) {
    const Stick& stick = AddBox(canvas, {200, 200}).Add<Stick>();
    InputFeed::FingerDown(1, {200, 200});
    RunFrames();
    InputFeed::FingerMove(1, {230, 210});
    RunFrames();
    // ReleaseAll names no position, so the up has to repeat the last known one, 230 210, and not
    // the place of the press.
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_THAT(stick.events, ElementsAre("down 200 200", "drag 230 210", "up 230 210"));
}

TEST_F(Pointers, AHandlerMayThrowAndAnElementMayVanishUnderTheFinger) {
    // The exception must not escape from the frame loop into the test. It is counted as a fault
    // instead, which the next check collects.
    AddCountingButton(canvas, {100, 100}).onPress.Add([] { throw std::runtime_error("broken"); });
    Tap({100, 100});
    EXPECT_EQ(TakeFaults(), 1);

    Button& doomed = AddCountingButton(canvas, {300, 100});
    // The button destroys its own object from within its handler, and the drag then goes on moving
    // and lifting a finger whose element is gone.
    doomed.onPress.Add([&doomed] { doomed.Object().Destroy(); });
    Drag({300, 100}, {310, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, AListTakesADragFromItsButtonButNotAWobble) {
    const SceneObject& content = AddList(30).content->Object();
    // Three units sideways and six up are still a tap: the button under the finger clicks and the
    // content stays where it is.
    Drag({150, 250}, {153, 256});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.LocalPosition().y, 0);

    // The finger moves 240 units sideways but only 20 up, and the list leaves such a drag alone.
    Drag({350, 250}, {110, 270});
    EXPECT_EQ(content.LocalPosition().y, 0) << "a drag across the list";

    // The finger itself accounts for 150 units, so anything beyond that is glide. The click count
    // checked below also shows that neither of the long drags clicked a button.
    Drag({150, 250}, {150, 400});
    EXPECT_GT(content.LocalPosition().y, 150) << "it glides on";
    Tap({150, 150});
    EXPECT_EQ(clicks, 1) << "what is scrolled out of view takes no touches";
}

TEST_F(Pointers, AListStopsAtItsEndsAndFollowsTheWheel) {
    const SceneObject& content = AddList(30).content->Object();
    Drag({150, 210}, {150, 700}, 2);
    // This gives the glide time to run out against the end, where the content must rest at exactly
    // 700.
    RunFor(2);
    EXPECT_EQ(content.LocalPosition().y, 700);

    // One notch takes the content back from 700 to 610.
    InputFeed::Wheel({150, 300}, {0, 1});
    RunFrames();
    EXPECT_EQ(content.LocalPosition().y, 610) << "a notch turns it by 90";

    // With no active tile left there is nothing to scroll, so the content must return to 0 and not
    // stay at 610.
    for (const auto& tile : content.Children()) tile->SetActive(false);
    RunFrames();
    EXPECT_EQ(content.LocalPosition().y, 0);
}

TEST_F(Pointers, AGlideEndsAtATurnOfTheWheelAndWhenTheListIsPutAway) {
    ScrollView& view = AddList(30);
    SceneObject& list = view.Object();
    const SceneObject& content = view.content->Object();
    // Builds an action that feeds the wheel only when it is called. The inner lambda copies
    // notches because the parameter is gone by then.
    const auto turn = [](Vector2 notches) { return [notches] { InputFeed::Wheel({150, 300}, notches); }; };
    const struct {
        std::string_view what;
        std::function<void()> interrupt;
        bool stops;
    } cases[] = {
        {"a notch of the wheel", turn({0, 1}), true},
        {"a wheel that turns nothing", turn({0, 0}), false},
        {"put away and shown again",
         [&] {
             list.SetActive(false);
             RunFrames();
             list.SetActive(true);
         },
         true},
    };
    for (const auto& [what, interrupt, stops] : cases) {
        // The cases share one list, so each begins at rest and at the top. Without this the glide
        // of the second case, which is not stopped, would run on into the third.
        view.Stop();
        view.content->SetAnchoredPosition({});
        Drag({150, 250}, {150, 400});
        interrupt();
        // The interruption takes effect in this frame. A notch also moves the content by itself,
        // so the height is read only after that.
        RunFrames();
        const float afterwards = content.LocalPosition().y;
        RunFrames(10);
        if (stops) {
            EXPECT_EQ(content.LocalPosition().y, afterwards) << what;
        } else {
            EXPECT_GT(content.LocalPosition().y, afterwards + 20) << what;
        }
    }
}

// A frame counts for at most a tenth of a second, in a list as everywhere else.
TEST_F(Pointers, AListGlidesOnAfterAFlickAlikeAtTenFramesASecondAndFewer) {
    std::vector<float> reached;
    // The longer frame counts as 0.1 seconds too, so both runs are given the same sequence of time
    // steps.
    for (const float frameSeconds : {0.1f, 0.25f}) {
        ScrollView& view = AddList(30);
        InputFeed::FingerDown(1, {150, 250});
        engine->Frame(frameSeconds);
        for (const float y : {300.0f, 350.0f, 400.0f}) {
            InputFeed::FingerMove(1, {150, y});
            engine->Frame(frameSeconds);
        }
        InputFeed::FingerUp(1, {150, 400});
        for (int frame = 0; frame < 20; ++frame) engine->Frame(frameSeconds);
        reached.push_back(view.content->Object().LocalPosition().y);
        // The first list must be gone before the second is built in the same place, or both would
        // lie under the finger.
        view.Object().Destroy();
        RunFrames();
    }
    EXPECT_GT(reached[0], 200) << "it glides on past the finger's 150";
    // Exact equality is intended, as both runs go through the same steps with the same numbers.
    EXPECT_EQ(reached[1], reached[0]);
}

TEST_F(Pointers, KeysHoldPullAndTapLikeFingers) {
    SceneObject& stick = AddBox(canvas, {200, 200});
    const auto& events = stick.Add<Stick>().events;
    stick.Add<KeyStick>(70.0f);
    AddCountingButton(canvas, {900, 100}).Object().Add<KeyTap>(Key::J);

    InputFeed::KeyDown(Key::W);
    // The first frames bring the down and one drag to 200 + 70 = 270. Holding the key longer adds
    // no further events.
    RunFrames(3);
    Press(Key::J);
    // Two keys pull diagonally, but no farther than one: 70 / √2 is about 49.5 on each axis, which
    // gives 150.5 and 249.5, logged as 151 and 249.
    InputFeed::KeyDown(Key::A);
    RunFrames();
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_THAT(events, ElementsAre("down 200 200", "drag 200 270", "drag 151 249", "up 151 249"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, EachKeyOfTheStickAloneHoldsItAndPullsItsWay) {
    SceneObject& stick = AddBox(canvas, {200, 200});
    auto& events = stick.Add<Stick>().events;
    stick.Add<KeyStick>(70.0f);
    const std::pair<Key, std::string> cases[] = {
        {Key::W, "200 270"}, {Key::A, "130 200"}, {Key::S, "200 130"}, {Key::D, "270 200"}};
    for (const auto& [key, pulledTo] : cases) {
        events.clear();
        InputFeed::KeyDown(key);
        // Two frames are needed, one for the down at the centre and one for the pull.
        RunFrames(2);
        InputFeed::ReleaseAll();
        RunFrames();
        EXPECT_THAT(events, ElementsAre("down 200 200", "drag " + pulledTo, "up " + pulledTo)) << pulledTo;
    }
}

TEST_F(Pointers, KeysHoldAndTapAgainAfterTheyAreLetGo) {
    SceneObject& stick = AddBox(canvas, {200, 200});
    const auto& events = stick.Add<Stick>().events;
    KeyStick& keys = stick.Add<KeyStick>(70.0f);
    AddCountingButton(canvas, {900, 100}).Object().Add<KeyTap>(Key::J);

    for (int hold = 0; hold < 2; ++hold) {
        InputFeed::KeyDown(Key::W);
        // A hold of a single frame brings only the down, so the up follows at the centre with no
        // drag between them.
        RunFrames();
        InputFeed::KeyUp(Key::W);
        RunFrames();
        Press(Key::J);
    }
    InputFeed::KeyDown(Key::W);
    RunFrames();
    // W is still held here. Switching the component off must let go of the stick as releasing the
    // key does, or it would stay pressed for good.
    keys.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(events, ElementsAre("down 200 200", "up 200 200", "down 200 200", "up 200 200",
                                    "down 200 200", "up 200 200"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointers, AKeyDoesNotTapWhatCoversItsElement) {
    SceneObject& stick = AddBox(canvas, {200, 200});
    const auto& events = stick.Add<Stick>().events;
    stick.Add<KeyTap>(Key::J);
    // The button lies over the stick. The key's tap must neither pass through to the stick nor
    // click the button that hides it.
    AddCountingButton(canvas, {200, 200});
    Press(Key::J);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace thicket
