/*
 * Paces the engine against a steady clock: sleep until a frame is due, pass on window events, run
 * and draw the frame, then update the audio.
 */
#include "platform/host/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/engine.h"
#include "platform/host/window_events.h"
#include "platform/render/renderer.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration TargetFrameLength() {
    // The floor of 1 keeps a zero or negative rate from dividing by zero or going backwards.
    return Clock::duration(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
}

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
    WindowEvents events(window);
    Renderer renderer(window);
    AudioDevice audio;
    const auto draw = [&renderer] {
        renderer.Draw();
        renderer.Show();
    };

    Clock::time_point due = Clock::now();
    // Set one frame back, so the first frame gets about a normal length and not zero.
    Clock::time_point lastStart = due - TargetFrameLength();
    while (!engine.HasQuit()) {
        std::this_thread::sleep_until(due);
        const Clock::time_point start = Clock::now();
        events.Pump();
        // Measured from start to start, so it includes the sleep.
        engine.Frame(std::chrono::duration<float>(start - lastStart).count(), draw);
        audio.Update();
        lastStart = start;
        // Time lost to a slow frame is not made up for with a rush of quick ones.
        due = std::max(due + TargetFrameLength(), Clock::now());
    }
}

}  // namespace thicket
