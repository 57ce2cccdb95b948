/*
 * Tries the lobby's small widgets on a bare canvas, without entering a lobby screen: a button, a
 * sliding switch, translated labels and a glint. The fixture starts the services and builds the
 * canvas, and each test hangs its own elements on it. Time passes only through the frames that a
 * test runs, so positions in mid-slide can be worked out exactly. The switch's handlers write to a
 * shared list that shows their order.
 */
#include <algorithm>

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "content/ui/glint.h"
#include "content/ui/screen.h"
#include "core/time_controller.h"
#include "lobby/widgets/custom_push_button.h"
#include "lobby/widgets/custom_text_controller.h"
#include "platform/render/sprite_mask.h"
#include "platform/ui/ui_rect.h"
#include "support/lobby_test.h"
#include "support/offscreen.h"

namespace thicket {
namespace {

class Widgets : public LobbyTest {
protected:
    Widgets() {
        StartServices();
        RunFrames();
        SceneObject& scene = SceneObject::Create("Screen");
        canvas = &AddScreenCanvas(scene, AddInterfaceCamera(scene));
    }

    // A switch like those of the options. It notes each handler that it runs, with the label then shown.
    CustomPushButton& AddSwitch(Direction side) {
        SceneObject& track = AddElement(*canvas, "Switch", Sized({176, 68}));
        auto& toggle = track.Add<CustomPushButton>();
        toggle._moveTarget = &AddElement(track, "Knob", Sized({76, 76})).Get<UiRect>();
        toggle._leftLocation = {-52, 0};
        toggle._rightLocation = {52, 0};
        toggle._leftObject = &AddElement(track, "On");
        toggle._rightObject = &AddElement(track, "Off");
        // Makes a handler that outlives this function. That works because toggle is a reference to
        // the component itself, and step points to a string literal.
        const auto note = [this, &toggle](const char* step) {
            return [this, &toggle, step] {
                ran.push_back(Format("{}: {}", step, toggle._leftObject->IsActive() ? "On" : "Off"));
            };
        };
        toggle.TouchEventListener.Add(note("touch"));
        toggle.OnLeftMoveEnd.Add(note("left"));
        toggle.OnRightMoveEnd.Add(note("right"));
        toggle.OnMoveEnd.Add(note("end"));
        RunFrames();
        // Puts the knob on its side without running a handler: the tests expect the touch to be
        // the first entry in the list.
        toggle.Initialize(side);
        return toggle;
    }

    static float KnobX() { return Element("Switch/Knob").Get<UiRect>().AnchoredPosition().x; }

    SceneObject* canvas = nullptr;
    std::vector<std::string> ran;
};

TEST_F(Widgets, CustomButtonTintsItsLabelWhilePressedAndFiresEvenWhenSwitchedOff) {
    int clicks = 0;
    CustomButton& button =
        AddCustomButton(*canvas, "Button", Sized({200, 80}), {.text = "Go"}, [&] { ++clicks; });
    button.interactable = false;
    // Set before the button's first frames. This is the colour that has to come back on release,
    // not a default one.
    LabelOf(button).color = Color::Red;
    RunFrames();

    Hold(0, CenterOf(button.Object()));
    EXPECT_EQ(LabelOf(button).color, button.pressedColor);
    Lift(0, CenterOf(button.Object()));
    EXPECT_EQ(LabelOf(button).color, Color::Red);
    EXPECT_EQ(clicks, 1);
}

// The knob covers 104 units in 0.25 s. After 0.2 s it has done four fifths, 83.2 units, so from 52
// it stands at -31.2.
TEST_F(Widgets, SwitchSlidesForAQuarterOfASecondAndThenRunsItsSideHandlersBeforeTheCommonOnes) {
    struct Case {
        Direction from;
        float knobAtTwoTenths;  // Four fifths of the way from 52 to -52, or back.
        float knobAtRest;
        std::vector<std::string> ran;
    };
    for (const auto& [from, knobAtTwoTenths, knobAtRest, expected] : {
             // The label turns at a different moment on each side. Going left, the side handler
             // still sees On and only the common one sees Off. Going right, the label has turned
             // before the side handler runs.
             Case{Direction::Right, -31.2f, -52, {"touch: On", "left: On", "end: Off"}},
             {Direction::Left, 31.2f, 52, {"touch: Off", "right: On", "end: On"}},
         }) {
        SCOPED_TRACE(NameOf(from));
        ran.clear();
        CustomPushButton& toggle = AddSwitch(from);
        toggle.OnTouchButton();
        RunFor(0.2f);
        EXPECT_NEAR(KnobX(), knobAtTwoTenths, 0.01f);
        RunFrames();  // 0.233 s.
        EXPECT_EQ(ran.size(), 1);
        // The eighth frame ends at 0.267 s, past the quarter second, so the knob must stop exactly
        // on its place and not overshoot.
        RunFrames();
        EXPECT_FLOAT_EQ(KnobX(), knobAtRest);
        EXPECT_EQ(ran, expected);
        // The next round adds another element named Switch, so this one has to be gone before the
        // knob is looked up by name.
        toggle.Object().Destroy();
        RunFrames();
    }
}

TEST_F(Widgets, SwitchStandsStillWhileTheInterfaceIsPaused) {
    CustomPushButton& toggle = AddSwitch(Direction::Right);
    TimeController::Instance().SetUIPause(true);
    toggle.OnTouchButton();
    RunFor(1);
    EXPECT_FLOAT_EQ(KnobX(), 52);
    EXPECT_EQ(ran.size(), 1);

    TimeController::Instance().SetUIPause(false);
    RunFor(0.2f);
    EXPECT_NEAR(KnobX(), -31.2f, 0.01f);
    RunFor(0.1f);
    EXPECT_EQ(ran.size(), 3);
}

TEST_F(Widgets, TextIsTranslatedByItselfOrByItsControllerUnlessItDeclines) {
    const std::string code = "20004";
    auto& controller = canvas->Add<CustomTextController>();
    for (const char* name : {"Own", "Served", "Fixed"}) {
        controller._textList.push_back(
            &AddLabel(*canvas, name, Stretch(), Code(code)).Object().Get<CustomText>());
    }
    // Both flags are set before the first frame, since that is when a label translates itself. All
    // three labels are on the controller's list, so only autoTranslation keeps Fixed out.
    Element("Served").Get<CustomText>().selfTranslate = false;
    Element("Fixed").Get<CustomText>().autoTranslation = false;
    RunFrames();
    EXPECT_EQ(TextOf("Own"), "Shop");
    EXPECT_EQ(TextOf("Served"), code);

    controller.TransateAllCustomText();
    EXPECT_EQ(TextOf("Served"), "Shop");
    EXPECT_EQ(TextOf("Fixed"), code);
}

TEST_F(Widgets, GlintLightsItsShapeAndNothingBesideIt) {
    constexpr int kSide = 72;
    engine->SetWindowPixels({kSide, kSide});
    Offscreen screen;
    AddGlint(AddCover(*canvas, "Picture", Sized({720, 720}), Color::Black), "plain_circle");

    // The light is not expected in each frame, so the brightest value over 60 frames is kept. The
    // picture is black, so any red comes from the glint.
    int brightestInMiddle = 0;
    int brightestInCorner = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        screen.renderer.Draw();
        const Pixels pixels = screen.renderer.ReadPixels();
        const auto redAt = [&](int step) -> int {
            // Four bytes a pixel, red first, on the diagonal: step 36 is the middle. Step 4 is
            // some 45 pixels from it, outside a circle of radius 36 that would just fit the
            // window.
            return pixels.bytes.at((step * kSide + step) * std::size_t{4});
        };
        brightestInMiddle = std::max(brightestInMiddle, redAt(kSide / 2));
        brightestInCorner = std::max(brightestInCorner, redAt(4));
    }
    EXPECT_GT(brightestInMiddle, 0);
    EXPECT_EQ(brightestInCorner, 0);
    // The glint's mask must not take in the default layer, where it would act on sprites that are
    // not its own.
    EXPECT_FALSE(Element("Glint").Get<SpriteMask>().Reaches({SortingLayer::Default, 0}));
}

}  // namespace
}  // namespace thicket
