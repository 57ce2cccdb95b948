/*
 * Checks by one pixel that an open video card is drawn over a camera showing all layers: the
 * camera paints green and the card red, so red in the middle is the card's.
 */
#include "platform/services/video_card.h"

#include "platform/render/camera.h"
#include "support/engine_test.h"
#include "support/offscreen.h"

namespace thicket {
namespace {

using VideoCardScreen = EngineTest;

TEST_F(VideoCardScreen, CoversWhatEveryOtherCameraShows) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = Color::Green;
    camera.layers = LayerMask::All();
    Offscreen screen;
    VideoCard::Open({.background = Color::Red});
    RunFrames();
    EXPECT_THAT(screen.MiddlePixel(), testing::ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace thicket
