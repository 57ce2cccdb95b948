/*
 * A charged shell flies faster, and the skill power widens its splash as well as its size. The
 * shot that spends the last charge ends the skill at once, with no burst to wait for.
 */
#include "characters/roster/rozi.h"

namespace thicket {

void Rozi::Skill() {
    if (CanCharge()) LoadCharges(Global::ROZI_SKILL_COUNT);
}

void Rozi::Fire() {
    if (!HasCharge()) {
        ChargedFighter::Fire();
        return;
    }
    WP1Args args = gameData.Wp1Arg();
    args.flySpeed *= Global::ROZI_SKILL_FLYSPEED_MULT;
    args.splashRange *= gameData.SkillPower();
    SpendCharge();
    FireEnlarged(args);
    if (!HasCharge()) StopSkill();
}

void RoziEffectObject::Bomb() {
    PlayEffect();
    for (Character* fighter : Search()) {
        fighter->Hit(attackerIdx, _args.damage);
        fighter->Fear(Position());
    }
}

}  // namespace thicket
