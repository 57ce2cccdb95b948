/*
 * Shows each picture for one second, then runs the callback and hides itself; four pictures take
 * four seconds.
 */
#include "match/ingame_countdown_popup.h"

#include "platform/ui/image.h"

namespace thicket {

Sequence IngameCountdownPopup::CountDown(std::function<void()> atEnd) {
    for (const Sprite* sprite : _countSprites) {
        _countdownImage->sprite = sprite;
        _countdownImage->SetNativeSize();
        co_await Seconds(1);
    }
    atEnd();
    SetActive(false);
}

}  // namespace thicket
