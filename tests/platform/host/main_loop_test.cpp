/*
 * Runs the real main loop in an offscreen window for ten frames, then checks its pace against the
 * wall clock and reads back the last picture.
 */
#include "platform/host/main_loop.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/services/time.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

// Ends the run after ten frames, noting how long the first one was.
struct TenFrames final : Component {
    void OnFrame() override {
        // Noted before the count goes up, so only the first frame sets it.
        if (frames == 0) firstDelta = Time::Delta();
        if (++frames == 10) Engine::Current().Quit();
    }

    int frames = 0;
    float firstDelta = 0;
};

using MainLoop = EngineTest;

TEST_F(MainLoop, ShowsEveryFrameInTheWindowAtTheTargetRate) {
    Window window{{.isOffscreen = true}};
    SceneObject::Create("Camera").Add<Camera>().background = Color::Green;
    const TenFrames& run = SceneObject::Create("Run").Add<TenFrames>();
    Time::SetTargetFrameRate(20);

    const double gameStart = Time::Now();
    const auto start = std::chrono::steady_clock::now();
    RunInWindow(*engine, window);
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;

    EXPECT_GE(took.count(), 0.45f) << "the tenth frame is due 9 / 20 s after the first";
    EXPECT_GE(run.firstDelta, 0.05f) << "the first frame is as long as a frame is meant to be";
    // Ten frames of 0.05 s move the game by 0.5 s, while the wall may show only 0.45 s, since the
    // first frame has a length before any waiting. Hence the allowance of one frame, with 0.01 s
    // to spare.
    EXPECT_LE(Time::Now() - gameStart, took.count() + run.firstDelta + 0.01f)
        << "the game's clock goes no faster than the wall's";
    std::array<GLubyte, 4> pixel{};
    // Reads from the window's own framebuffer, where the camera's green background must have
    // arrived.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, testing::ElementsAre(0, 255, 0, 255));
}

}  // namespace
}  // namespace thicket
