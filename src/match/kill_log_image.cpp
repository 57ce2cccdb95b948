/*
 * Fills a kill feed row with two heads and slides it in from the left, one step a frame.
 */
#include "match/kill_log_image.h"

#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kSlideDistance = 440;
constexpr int kSlideFrames = 7;

}  // namespace

void KillLogImage::SetLogImage(const Sprite* kill, const Sprite* death) const {
    killHeadImage->sprite = kill;
    deathHeadImage->sprite = death;
}

Sequence KillLogImage::SlideIn() {
    for (int frame = 0; frame < kSlideFrames; ++frame) {
        // Steps of 440 / 7 run from -440 through -377.1 to -62.9; the call after the loop lands on
        // 0.
        SetX(static_cast<float>(frame) * kSlideDistance / kSlideFrames - kSlideDistance);
        co_await NextFrame();
    }
    SetX(0);
}

void KillLogImage::SetX(float x) const {
    rectBox->SetAnchoredPosition({x, rectBox->AnchoredPosition().y});
}

}  // namespace thicket
