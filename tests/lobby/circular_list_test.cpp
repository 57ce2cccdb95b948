/*
 * Drives a CircularScrollView through simulated touches, wheel steps and direct calls, one frame
 * at a time, and checks where its boxes come to rest. The fixture's constructor wires the list to
 * an eight-entry bank; Start() then adds the boxes, initializes the list and lets it settle.
 * Options such as the direction must be set between the two, before Init() runs. The tests share a
 * stop counter that already stands at one when Start() returns.
 */
#include <array>

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "content/ui/screen.h"
#include "lobby/circular_list/circular_scroll_view.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::FloatNear;
using testing::Pointwise;
using Direction = CircularScrollView::Direction;

constexpr float kUnit = 320;  // A quarter of the screen's width.
const Vector2 kAboveTheBoxes{640, 650};

class CircularList : public EngineTest {
protected:
    // The bank keeps pointers into items, which is why that array belongs to the fixture and never
    // changes size. The area takes touches itself, so that a drag can begin between or above the
    // boxes.
    CircularList() {
        engine->SetWindowPixels({1280, 720});
        SceneObject& scene = SceneObject::Create("Screen");
        Image& area = AddImage(AddScreenCanvas(scene, AddInterfaceCamera(scene)), "List", Stretch());
        area.takesTouches = true;
        list = &area.Object().Add<CircularScrollView>();
        list->listBank = &area.Object().Add<ListBank>();
        list->direction = Direction::Horizontal;
        list->OnScrollStopEventListener.Add([this] { ++stops; });
        std::vector<const DataForm*> bank;
        for (const DataForm& item : items) bank.push_back(&item);
        list->listBank->SetListBank(bank);
    }

    void Start(int boxes, int centered) {
        for (int count = 0; count < boxes; ++count) {
            SceneObject& object = AddButton(*list, "Box", Sized({100, 100}), {}).Object();
            auto& box = object.Add<ListBox>();
            box._content = &object.Add<ItemContent>();
            box._circularScrollView = list;
            box._listBank = list->listBank;
            list->boxList.push_back(&box);
        }
        list->centeredContentID = centered;
        list->Init();
        RunFrames(list->boxSlidingFrames);
    }

    // Places are offsets from the middle in units along the scrolling axis, listed by box and not
    // by position.
    void ExpectPlaces(const std::vector<float>& places) const {
        std::vector<float> actual;
        for (const ListBox* box : list->boxList) {
            actual.push_back(box->OffsetFromCenter() / list->unitPos_L[list->Axis()]);
        }
        EXPECT_THAT(actual, Pointwise(FloatNear(0.001f), places));
    }

    std::array<DataForm, 8> items;
    CircularScrollView* list = nullptr;
    int stops = 0;
};

// Box 0 would lie five units to the left of box 5; adding the six boxes of a full round brings it
// to 1.
TEST_F(CircularList, StartsWithTheChosenBoxInTheMiddleAndTheRestWrappedRoundIt) {
    Start(6, 5);
    ExpectPlaces({1, 2, -3, -2, -1, 0});
    EXPECT_FLOAT_EQ(list->upperBoundPos_L.x, 3.5f * kUnit);
    EXPECT_EQ(stops, 1);
}

TEST_F(CircularList, FollowsTheFingerAndDriftsOnByItsLastMovement) {
    Start(5, 2);
    InputFeed::FingerDown(0, kAboveTheBoxes);
    RunFrames();
    for (const float moved : {40.0f, 64.0f, 96.0f}) {
        InputFeed::FingerMove(0, kAboveTheBoxes + Vector2(moved, 0));
        RunFrames();
        EXPECT_FLOAT_EQ(list->boxList[2]->OffsetFromCenter(), moved);
    }
    InputFeed::FingerUp(0, kAboveTheBoxes + Vector2(96, 0));
    RunFrames(35);
    // The last movement was 96 - 64 = 32 units, so the list drifts from 96 to 128, which is 0.4 of
    // kUnit.
    ExpectPlaces({-1.6f, -0.6f, 0.4f, 1.4f, 2.4f});
    EXPECT_EQ(stops, 1);
}

TEST_F(CircularList, SnapsToTheNearestBoxAndAFlickCarriesFurther) {
    list->alignMiddle = true;
    Start(5, 2);
    // A flick crosses two thirds of half the screen, 427 units, within 14 movements.
    const struct {
        float distance;
        int movements;
        int framesToSnap;
        std::vector<float> places;
    } releases[] = {
        {620, 15, 8, {1, 2, -2, -1, 0}},
        {620, 4, 17, {2, -2, -1, 0, 1}},
        {480, 4, 8, {0, 1, 2, -2, -1}},    // From the first movement on, where the drag begins, only 360.
        {700, 14, 17, {2, -2, -1, 0, 1}},  // The longest flick.
    };
    for (const auto& release : releases) {
        SCOPED_TRACE(Format("{} in {} movements", release.distance, release.movements));
        stops = 0;
        Drag(kAboveTheBoxes, kAboveTheBoxes - Vector2(release.distance, 0), release.movements);
        RunFrames(release.framesToSnap - 3);  // Two have run since the finger lifted.
        EXPECT_EQ(stops, 0);
        RunFrames();
        EXPECT_EQ(stops, 1);
        RunFrames(35);
        ExpectPlaces(release.places);
    }
}

TEST_F(CircularList, UnitMovesAddUpAndTapsReportTheContentThatTheWrapsBring) {
    Start(5, 2);
    std::vector<int> tapped;
    list->onBoxClick.Add([&](int content) { tapped.push_back(content); });
    // A delta counts as one unit whatever its size, by its sign alone. From content 2, four steps
    // lead to 6, three more to 9, which wraps to 1 among eight items, and eight steps back to 1
    // again.
    for (const int units : {4, 3, -8}) {
        for (int step = 0; step < std::abs(units); ++step) {
            list->ScrollDeltaHandler({0, units});
            RunFrames(3);
        }
        RunFrames(35);
        EXPECT_NEAR(list->GetCenteredBox()->OffsetFromCenter(), 0, 0.01f);
        Tap(Vector2(640, 360));
    }
    EXPECT_THAT(tapped, testing::ElementsAre(6, 1, 1));
    list->GetCenteredBox()->UpdateDisplayContent();
    EXPECT_EQ(list->GetCenteredBox()->Data(), &items[1]);
    EXPECT_EQ(stops, 1);
}

TEST_F(CircularList, VerticalListRunsDownwardAndBendsSideways) {
    list->direction = Direction::Vertical;
    list->isCurvature = true;
    Start(5, 2);
    ExpectPlaces({2, 1, 0, -1, -2});
    for (int step = 0; step < 3; ++step) list->MoveOneUnitUp();
    RunFrames(35);
    // Box 0 goes from 2 up to 5, and a round of five boxes brings it back to 0, now showing
    // content 2 + 3 = 5.
    ExpectPlaces({0, -1, -2, 2, 1});
    EXPECT_EQ(list->GetCenteredContentID(), 5);

    const SceneObject& middle = list->boxList[0]->Object();
    EXPECT_NEAR(middle.LocalPosition().x, 640 * 0.3f * 0.3f, 0.01f);
    EXPECT_NEAR(middle.LocalScale().x, 2.64f, 0.001f);
    EXPECT_NEAR(list->boxList[2]->Object().LocalScale().x, 2 + 0.64f / 3, 0.001f);
}

TEST_F(CircularList, StaysWhereItIsWithNoActiveBoxToCenter) {
    Start(3, 1);
    for (ListBox* box : list->boxList) box->SetActive(false);
    // With every box inactive the snap has no target, and the places from the start must remain.
    list->SetSlidingToCenter();
    RunFrames(35);
    ExpectPlaces({-1, 0, 1});
}

}  // namespace
}  // namespace thicket
