// Ruby fires bursts, and her skill doubles the damage of the next two.
#pragma once

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/charged_fighter.h"

namespace thicket {

class Ruby final : public ChargedFighter {
public:
    Ruby() : ChargedFighter(Traits{}) {}

    void Skill() override;

private:
    void Fire() override;
};

// A lasting area and nothing more: the family's `Enable` already sizes its model to its radius.
class RubyEffectObject final : public LongTermEffectObject {};

}  // namespace thicket
