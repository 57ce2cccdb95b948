/*
 * Smooths the frame time once a frame in OnFrame and draws it as text in OnLateFrame.
 */
#include "core/fps_display.h"

#include "platform/format.h"
#include "platform/services/device.h"
#include "platform/services/time.h"
#include "platform/ui/immediate_label.h"

namespace thicket {
namespace {

// The share of the gap closed each frame. Starting from 0, a steady 20 ms reads 2 ms after one
// frame and about 18 after 22.
constexpr float kSmoothing = 0.1f;
constexpr int kLabelHeight = 2 * static_cast<int>(Screen::kHeight) / 100;
constexpr int kFontSize = 2 * static_cast<int>(Screen::kHeight) / 50;

}  // namespace

std::string FPSDisplay::Caption() const {
    // Before the first measured frame the time is 0, and the check shows 0 fps instead of dividing
    // by it.
    return Format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplay::OnFrame() {
    deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
}

void FPSDisplay::OnLateFrame() {
    DrawImmediateLabel({{0, Screen::kHeight - kLabelHeight}, Screen::Size()}, Caption(), kFontSize, color);
}

}  // namespace thicket
