/*
 * Checks that a canvas draws only while it is active and takes touches only while its camera is
 * enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/interface_test.h"
#include "support/offscreen.h"

namespace thicket {
namespace {

// The window's middle, drawn over a green background.
class CanvasDrawing : public InterfaceTest {
protected:
    CanvasDrawing() {
        engine->SetWindowPixels({320, 240});
        camera.background = Color::Green;
        // A window of 320 by 240 makes the canvas 960 by 720, so this box lies over its middle.
        AddBox(canvas, {480, 360}).Get<Image>().color = Color::Red;
        RunFrames();
    }

    Offscreen screen;
};

TEST_F(CanvasDrawing, ShowsItsElementsOnlyWhileItIsActive) {
    EXPECT_THAT(screen.MiddlePixel(), testing::ElementsAre(255, 0, 0));
    canvas.SetActive(false);
    RunFrames();
    EXPECT_THAT(screen.MiddlePixel(), testing::ElementsAre(0, 255, 0));
}

using CanvasTouches = InterfaceTest;

TEST_F(CanvasTouches, ACanvasWhoseCameraIsOffTakesNoTouches) {
    AddCountingButton(canvas, {100, 100});
    // The same tap is made twice, so the camera is the only difference between them.
    camera.SetEnabled(false);
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    camera.SetEnabled(true);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace thicket
