#include <algorithm>

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "content/ui/glint.h"
#include "content/ui/screen.h"
#include "lobby/widgets/custom_text_controller.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/window.h"
#include "support/lobby_test.h"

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

    SceneObject* canvas = nullptr;
};

TEST_F(Widgets, CustomButtonTintsItsLabelWhilePressedAndFiresEvenWhenSwitchedOff) {
    int clicks = 0;
    CustomButton& button =
        AddCustomButton(*canvas, "Button", Sized({200, 80}), {.text = "Go"}, [&] { ++clicks; });
    button.interactable = false;
    LabelOf(button).color = Color::Red;
    RunFrames();

    Hold(0, CenterOf(button.Object()));
    EXPECT_EQ(LabelOf(button).color, button.pressedColor);
    Lift(0, CenterOf(button.Object()));
    EXPECT_EQ(LabelOf(button).color, Color::Red);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TextIsTranslatedByItselfOrByItsControllerUnlessItDeclines) {
    const std::string code = "20004";
    auto& controller = canvas->Add<CustomTextController>();
    for (const char* name : {"Own", "Served", "Fixed"}) {
        controller._textList.push_back(
            &AddLabel(*canvas, name, Stretch(), Code(code)).Object().Get<CustomText>());
    }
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
    Window window{{.isOffscreen = true}};
    Renderer renderer{window};
    AddGlint(AddCover(*canvas, "Picture", Sized({720, 720}), Color::Black), "plain_circle");

    int brightestInMiddle = 0;
    int brightestInCorner = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        renderer.Draw();
        const Pixels pixels = renderer.ReadPixels();
        const auto redAt = [&](int step) -> int {
            return pixels.bytes.at((step * kSide + step) * std::size_t{4});
        };
        brightestInMiddle = std::max(brightestInMiddle, redAt(kSide / 2));
        brightestInCorner = std::max(brightestInCorner, redAt(4));
    }
    EXPECT_GT(brightestInMiddle, 0);
    EXPECT_EQ(brightestInCorner, 0);
    EXPECT_FALSE(Element("Glint").Get<SpriteMask>().Reaches({SortingLayer::Default, 0}));
}

}  // namespace
}  // namespace thicket
