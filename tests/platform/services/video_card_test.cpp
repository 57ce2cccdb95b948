#include "platform/services/video_card.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using VideoCardScreen = EngineTest;

TEST_F(VideoCardScreen, CoversWhatEveryOtherCameraShows) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = Color::Green;
    camera.layers = LayerMask::All();
    Window window{{.isOffscreen = true}};
    Renderer renderer{window};
    VideoCard::Open({.background = Color::Red});
    RunFrames();

    renderer.Draw();
    const Pixels pixels = renderer.ReadPixels();
    const std::uint8_t* middle = &pixels.bytes.at((pixels.height / 2 * pixels.width + pixels.width / 2) * 4);
    EXPECT_THAT(std::vector<int>(middle, middle + 3), testing::ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace thicket
