/*
 * Skill loads charges that turn the next shots into faster bursts, one charge each; without a
 * charge, Fire shoots the plain burst.
 */
#include "characters/roster/als.h"

namespace thicket {

void Als::Skill() {
    if (CanCharge()) LoadCharges(Global::ALS_SKILL_COUNT);
}

void Als::Fire() {
    if (!HasCharge()) {
        FireBurst();
        return;
    }
    // A copy, so the higher speed doesn't stay in gameData.
    WP1Args args = gameData.Wp1Arg();
    args.flySpeed *= Global::ALS_SKILL_FLYSPEED_MULT;
    SpendCharge();
    FireChargedBurst(args, SkillEnd::WithNoChargeLeft);
}

void AlsEffectObject::Enable() {
    LongTermEffectObject::Enable();
    model->SetLocalScale({EffectScale(), 1, EffectScale()});
}

}  // namespace thicket
