/*
 * Calls the shared helper functions with small inputs and compares the results with values worked
 * out by hand. Most tests need no more than the engine fixture; those on copies, animations and
 * touches first build scene objects, because the helpers they call act on a live scene.
 */
#include "core/function.h"

#include "core/camera_scaler.h"
#include "core/functions/geometry.h"
#include "core/functions/objects.h"
#include "core/functions/pictures.h"
#include "core/functions/texts.h"
#include "core/functions/times.h"
#include "core/input_wrapper.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using namespace Function;
using testing::ElementsAre;

class Helpers : public EngineTest {};

TEST_F(Helpers, WriteTexts) {
    // Colour parts are clamped to 0 and 1 and then written as two hex digits, so 2 becomes FF, -1
    // becomes 00 and 0.1 becomes 1A. A replacement that is itself the marker is not replaced
    // again. The digit count leaves out the minus sign, hence "-007". Short numbers are cut and
    // not rounded: 999'999 gives "999.9K", never "1000K".
    const std::pair<std::string, std::string> cases[] = {
        {GetColorRichText("3/5", Color{1, 1, 0, 1}), "<color=#FFFF00FF>3/5</color>"},
        {GetColorRichText("x", Color{2, -1, 0.1f, 0}), "<color=#FF001A00>x</color>"},
        {ReplaceMarker("|X| of |X|!", 12), "12 of 12!"},
        {ReplaceMarker("|X|회", "|X|"), "|X|회"},
        {ToLower("Als-Z 숲"), "als-z 숲"},
        {IntToDigitString(7, 3), "007"},
        {IntToDigitString(-7, 3), "-007"},
        {IntToDigitString(0, 3), "000"},
        {FloatToDigitString(FloatToDigitFloat(1.236f, 2), 3), "1.240"},
        {FloatToDigitString(FloatToDigitFloat(0.37f, 1), 3), "0.400"},
        {GetCharNumber(999), "999"},
        {GetCharNumber(1000), "1K"},
        {GetCharNumber(999'999), "999.9K"},
        {GetCharNumber(-2'500'000), "-2.5M"},
        {GetCharNumber(2'147'483'647), "2.1G"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Two separators in a row yield an empty entry, so positions in the list stay in step with the
    // text.
    EXPECT_THAT(GetStringList("a||b"), ElementsAre("a", "", "b"));
}

TEST_F(Helpers, SplitSeconds) {
    EXPECT_EQ(SecToFullTime(59), (FullTime{0, 0, 59}));
    EXPECT_EQ(SecToFullTime(60), (FullTime{0, 1, 0}));
    EXPECT_EQ(SecToFullTime("7322"), (FullTime{2, 2, 2}));
    EXPECT_EQ(SecToFullTime(GetFlowTime(now, now.PlusSeconds(3661.9))), (FullTime{1, 1, 1}));
    // Digits followed by other characters are refused as a whole and not read as 12.
    EXPECT_THROW(SecToFullTime("12s"), std::invalid_argument);
}

TEST_F(Helpers, MoveDates) {
    // A late hour on a leap day puts several carries to the test: a year later the day falls back
    // to 28 February, one hour more crosses into March, and 31 minutes less ends in the hour
    // before.
    const DateTime leapDay = DateTime::Of(2024, 2, 29, 23, 30);
    const std::tuple<int, TimeType, DateTime> cases[] = {
        {1, TimeType::Year, DateTime::Of(2025, 2, 28, 23, 30)},
        {-3, TimeType::Month, DateTime::Of(2023, 11, 29, 23, 30)},
        {2, TimeType::Date, DateTime::Of(2024, 3, 2, 23, 30)},
        {1, TimeType::Hour, DateTime::Of(2024, 3, 1, 0, 30)},
        {-31, TimeType::Min, DateTime::Of(2024, 2, 29, 22, 59)},
        {5, TimeType::Sec, DateTime::Of(2024, 2, 29, 23, 30, 5)},
        {2000, TimeType::Milisec, DateTime::Of(2024, 2, 29, 23, 30, 2)},
    };
    for (const auto& [value, unit, expected] : cases) {
        EXPECT_EQ(AddedTime(leapDay, value, unit).ticks, expected.ticks) << value;
    }
}

TEST_F(Helpers, TellLayers) {
    SceneObject& fence = SceneObject::Create("Fence");
    fence.SetLayer(Layer::Obstacle_Low);
    EXPECT_TRUE(CheckLayerName(fence, Global::LAYER_CHAR_BLOCK));
    EXPECT_TRUE(CheckLayerName(fence, "Obstacle_Low"));
    EXPECT_FALSE(CheckLayerName(fence, Global::LAYER_WP1_BLOCK));
    EXPECT_FALSE(CheckLayerName(fence, Global::LAYER_WIFI_BLOCK));
}

TEST_F(Helpers, CopyKeepsItsSizeInTheWorldUnlessItIsReset) {
    const Template<SceneObject> crate("Crate", [](SceneObject& object) -> SceneObject& {
        object.SetLocalPosition({1, 2, 3});
        object.SetLocalRotation(Euler(0, 90, 0));
        object.SetLocalScale(Vector3(3));
        return object;
    });
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalScale(Vector3(2));

    // The parent doubles its children, so a world scale of 3 means a local scale of 1.5. Position
    // and rotation stay local, and the yaw of 90 degrees turns forward into right.
    const SceneObject& kept = CreateCopiedObject("Kept", crate, parent);
    EXPECT_EQ(kept.Name(), "Kept");
    EXPECT_EQ(kept.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_THAT(kept.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_EQ(kept.Scale(), Vector3(3));

    // With the last argument set, the copy takes the parent's place, rotation and scale, whatever
    // the template had set.
    const SceneObject& reset = CreateCopiedObject("Reset", crate, parent, true);
    EXPECT_EQ(reset.LocalPosition(), kZero);
    EXPECT_THAT(reset.Forward(), IsNear(kForward, 1e-5f));
    EXPECT_EQ(reset.LocalScale(), kOne);

    // A template may also return a component; the copy is then handed back as that component, but
    // name and scale still apply to its object.
    const Template<Animator> walker("Walker", [](SceneObject& object) -> Animator& {
        object.SetLocalScale(Vector3(3));
        return object.Add<Animator>();
    });
    const Animator& copy = CreateCopiedObject("Kept", walker, parent);
    EXPECT_EQ(copy.Object().Name(), "Kept");
    EXPECT_EQ(copy.Object().Scale(), Vector3(3));
}

TEST_F(Helpers, CopyOfAModelIsSettledLikeACopyOfATemplate) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalScale(Vector3(2));

    const SceneObject& kept = CreateCopiedObject("Crate", "props/crate", parent);
    EXPECT_EQ(kept.Name(), "Crate");
    EXPECT_EQ(kept.Parent(), &parent);
    // World scale 1 under a parent of scale 2, so the model is held to the same rule as a
    // template.
    EXPECT_EQ(kept.Scale(), kOne);
    EXPECT_NE(kept.Find<MeshRenderer>(), nullptr);

    const MeshRenderer& reset = CreateCopiedObject<MeshRenderer>("Reset", "props/crate", parent, true);
    EXPECT_EQ(reset.Object().Name(), "Reset");
    EXPECT_EQ(reset.Object().LocalScale(), kOne);
    EXPECT_EQ(CreateCopiedObject<MeshRenderer>("Kept", "props/crate", parent).Object().Scale(), kOne);
}

TEST_F(Helpers, TellTheAnimationOfALayer) {
    Animator& animator = CreateEmptyObject<Animator>("Fighter");
    animator.SetAnimations(LoadAnimationSet("fighter"));
    animator.Play("Run");
    EXPECT_TRUE(IsCurrentAnimationName(animator, "Run", 0));
    EXPECT_FALSE(IsCurrentAnimationName(animator, "Idle", 0));
    // The clip runs on layer 0, so the same name asked of layer 1 must not match.
    EXPECT_FALSE(IsCurrentAnimationName(animator, "Run", 1));
}

TEST_F(Helpers, TurnAndCurve) {
    const Quaternion turn = GetQuaternionAngleForLeftLookSprite(Vector3(1, 1, 0), Vector3(4, 5, 0));
    // The way from (1, 1) to (4, 5) is (3, 4), of length 5, hence (0.6, 0.8). The sprite looks
    // left, so it is -kRight that has to end up pointing there.
    EXPECT_THAT(turn * -kRight, IsNear(Vector3(0.6f, 0.8f, 0), 1e-4f));
    // Halfway along, the weights are 1/4, 1/2 and 1/4, which gives 1 for x and z. They would give
    // 2 for y, but with 3 as the last argument y comes out as 3.
    EXPECT_EQ(GetPointOnQuadraticBezierCurve({4, 0, 0}, {0, 4, 0}, {0, 0, 4}, 0.5f, 3), Vector3(1, 3, 1));
}

TEST_F(Helpers, ShuffleKeepsEveryItem) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = sorted;
    Shuffle(shuffled);
    // Without this check a shuffle that did nothing would pass, as the next one ignores order.
    EXPECT_NE(shuffled, sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
}

TEST_F(Helpers, FitTheInterfaceCamera) {
    EXPECT_FLOAT_EQ(CameraScaler::GetCameraSize({1280, 720}), 3.6f);
    // The size follows the width here: 960 is three quarters of 1280, and 3.6 * 0.75 is 2.7. The
    // variant for height keeps 3.6 in the same window.
    EXPECT_FLOAT_EQ(CameraScaler::GetCameraSize({960, 720}), 2.7f);
    EXPECT_FLOAT_EQ(CameraScaler::GetCameraSizeForHeight({960, 720}), 3.6f);
}

TEST_F(Helpers, FindWhatIsUnderAFinger) {
    auto& camera = CreateEmptyObject<Camera>("Camera");
    camera.isOrthographic = true;
    SceneObject& screen = CreateEmptyObject<UiRect>("Canvas").Object();
    const Canvas& canvas = screen.Add<Canvas>(camera);
    SceneObject& coin = CreateEmptyObject<UiRect>("Coin", &screen).Object();
    AddComponent<Image>(coin).takesTouches = true;
    ChangeSpriteForImage(coin, Sprite::Load("icon_coin"));
    // The factor applies to the sprite's own size, so the sprite is set first.
    SetScaleForImage(coin, 2);
    EXPECT_EQ(coin.Get<UiRect>().Size(), Sprite::Load("icon_coin")->Size() * 2.0f);

    // With no finger down the helper answers false and logs the missing touch once.
    EXPECT_FALSE(InputWrapper::IsUITouch(InputWrapper::GetFirstTouch()));
    EXPECT_EQ(CountLogged("TOUCH NULL"), 1);

    InputFeed::FingerDown(3, {650, 340});
    // Lets the engine take in the finger before the touch is read.
    RunFrames();
    const Touch touch = InputWrapper::GetFirstTouch();
    EXPECT_THAT(InputWrapper::GetRayCastHits(touch), ElementsAre(&coin));
    // Canvas positions count from the middle of the screen with y upwards: (650, 340) less (640,
    // 360) is (10, -20).
    EXPECT_THAT(MousePositionToCanvasSpace(canvas, touch.position), IsNear(Vector2(10, -20), 0.01f));
}

}  // namespace
}  // namespace thicket
