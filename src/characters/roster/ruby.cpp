/*
 * With a charge left, a burst does more damage with bigger shots, and the skill ends only when the
 * burst that spent the last charge is over.
 */
#include "characters/roster/ruby.h"

namespace thicket {

void Ruby::Skill() {
    if (CanCharge()) LoadCharges(Global::RUBY_SKILL_COUNT);
}

void Ruby::Fire() {
    if (!HasCharge()) {
        FireBurst();
        return;
    }
    WP1Args args = gameData.Wp1Arg();
    args.damage *= Global::RUBY_SKILL_DAMAGE_MULT;
    SpendCharge(Global::RUBY_SKILL_COUNT);
    FireChargedBurst(args, SkillEnd::AfterTheLastCharge);
}

void RubyEffectObject::Enable() {
    LongTermEffectObject::Enable();
    model->SetLocalScale(Vector3(Radius()));
}

}  // namespace thicket
