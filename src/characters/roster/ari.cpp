/*
 * While the shield is up, a hit takes whole points from its pool first, and the hit that empties
 * the pool ends the skill.
 */
#include "characters/roster/ari.h"

#include <algorithm>

#include "characters/panel/char_info_panel.h"

namespace thicket {

// Set up again, she keeps no shield from before.
void Ari::Initialize() {
    ShowShield(false);
    ShieldFighter::Initialize();
}

void Ari::Skill() {
    if (!CanAct() || IsShieldUp()) return;
    _skillShildAmount = FloorToInt(gameData.SkillPower());
    RaiseShield(Global::ARI_SKILL_TIME);
}

void Ari::LoseHp(float value) {
    if (!IsShieldUp() || !CanBeHurt()) {
        ShieldFighter::LoseHp(value);
        return;
    }
    const int damage = FloorToInt(value);
    const int soaked = std::min(damage, _skillShildAmount);
    _skillShildAmount -= soaked;
    _infoPanel->GetDamage(soaked, Color::Cyan);
    if (_skillShildAmount > 0) return;
    // With 30 points left, a hit of 45.8 floors to 45, the shield soaks 30 and 15 goes on.
    GetDamage(damage - soaked);
    SkillOff();
}

void Ari::SkillOff() {
    _skillShildAmount = 0;
    ShieldFighter::SkillOff();
}

}  // namespace thicket
