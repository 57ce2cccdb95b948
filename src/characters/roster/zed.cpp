/*
 * The end of the first dash opens a wait for the second. Either that wait runs out or the second
 * dash ends, and both ways lead to the cooldown.
 */
#include "characters/roster/zed.h"

namespace thicket {

void Zed::Skill() {
    if (!CanDash()) return;
    // Otherwise the wait could run out during the second dash and clear the flag, and OnDashEnd
    // would take that dash for a first one.
    StopRoutine(_secondCoolRoutine);
    StartDash(Global::ZED_SKILL_TIME);
}

void Zed::OnDashEnd() {
    if (_secondSkillReady) {
        StopSecontSkill();
    } else {
        StopFirstSkill();
    }
}

void Zed::StopFirstSkill() {
    _secondSkillReady = true;
    _secondCoolRoutine = StartSequence(OfferSecondDash());
}

Sequence Zed::OfferSecondDash() {
    co_await Seconds(Global::ZED_SKILL_FIRST_WAITTIME);
    StopSecontSkill();
}

// The wait for the second dash counts toward the cooldown.
void Zed::StopSecontSkill() {
    _secondSkillReady = false;
    StartSkillCooldown(gameData.SkillCooltime() - Global::ZED_SKILL_FIRST_WAITTIME);
}

}  // namespace thicket
