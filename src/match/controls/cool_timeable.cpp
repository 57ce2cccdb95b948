/*
 * The time counts up from zero to the set length, while the overlay shrinks from full to nothing
 * and is then switched off.
 */
#include "match/controls/cool_timeable.h"

#include "characters/game_time.h"
#include "platform/ui/image.h"

namespace thicket {

// Without a reset a running cooldown keeps its elapsed time and is measured against the new
// length.
void ICoolTimeable::SetCooltime(float time, bool isReset) {
    _coolTime = time;
    if (isReset) EndCooltime();
}

void ICoolTimeable::PlayCooltime() {
    if (_coolTime <= 0) return EndCooltime();
    _isCoolTime = true;
    _coolTimeDT = 0;
    ShowOverlay(1);
}

void ICoolTimeable::EndCooltime() {
    _isCoolTime = false;
    ShowOverlay(0);
}

void ICoolTimeable::UpdateCooltime() {
    if (!_isCoolTime) return;
    _coolTimeDT += GameDelta();
    if (_coolTimeDT >= _coolTime) return EndCooltime();
    // One second into a cooldown of four leaves 0.75 of the image filled.
    ShowOverlay(1 - _coolTimeDT / _coolTime);
}

void ICoolTimeable::ShowOverlay(float fillAmount) const {
    _coolTimeImage->fillAmount = fillAmount;
    _coolTimeImage->SetActive(fillAmount > 0);
}

}  // namespace thicket
