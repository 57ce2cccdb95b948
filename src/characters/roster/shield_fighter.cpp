/*
 * RaiseShield starts a countdown that OnFrame runs in game time. SkillOff, reached from there or
 * called early by a subclass, lowers the shield and starts the cooldown.
 */
#include "characters/roster/shield_fighter.h"

#include "characters/game_time.h"
#include "characters/panel/char_info_panel.h"

namespace thicket {

void ShieldFighter::RaiseShield(float time) {
    _skillTime = time;
    SetSkillLock();
    ShowShield(true);
}

void ShieldFighter::SkillOff() {
    ShowShield(false);
    StartSkillCooldown();
}

void ShieldFighter::OnFrame() {
    RosterFighter::OnFrame();
    if (!_isSkill) return;
    _skillTime -= GameDelta();
    if (_skillTime <= 0) SkillOff();
}

// Starts no cooldown itself, so Ari can use it at setup.
void ShieldFighter::ShowShield(bool isUp) {
    _isSkill = isUp;
    _infoPanel->SetSkillStack("Shield", isUp);
    if (_skillShildObject != nullptr) _skillShildObject->SetActive(isUp);
}

}  // namespace thicket
