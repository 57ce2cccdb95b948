/*
 * Loading sets the lock that keeps the skill from being loaded again, and StopSkill releases it
 * and starts the cooldown. A charge is spent before its burst begins, so the count leaves out the
 * burst under way.
 */
#include "characters/roster/charged_fighter.h"

#include "characters/panel/char_info_panel.h"
#include "characters/weapons/default_bullet.h"

namespace thicket {

void ChargedFighter::LoadCharges(int count) {
    _isSkillLock = true;
    _skillCount = count;
    _infoPanel->SetSkillStack(kIconSlots, count);
    SetSkillLock();
}

void ChargedFighter::SpendCharge(int iconSlots) {
    _infoPanel->SetSkillStack(iconSlots, --_skillCount);
}

void ChargedFighter::StopSkill() {
    _isSkillLock = false;
    StartSkillCooldown();
}

void ChargedFighter::FireEnlarged(const WP1Args& args) {
    for (DefaultBullet* bullet : FireVolley(args)) {
        bullet->Object().SetLocalScale(Vector3(gameData.SkillPower()));
    }
}

void ChargedFighter::FireChargedBurst(const WP1Args& args, SkillEnd skillEnd) {
    const auto fire = [this, args](int) { FireEnlarged(args); };
    // isLast is fixed as the burst starts, but HasCharge() in the body is read as it ends. If the
    // bursts of the last two charges overlap, only the second has isLast true, so
    // AfterTheLastCharge stops the skill once.
    const auto atEnd = [this, skillEnd, isLast = !HasCharge()] {
        if (skillEnd == SkillEnd::WithNoChargeLeft ? !HasCharge() : isLast) StopSkill();
    };
    StartBurst(kBurstPause, fire, atEnd);
}

}  // namespace thicket
