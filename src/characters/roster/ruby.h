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

// Its model, made for a radius of 1, grows to the area's.
class RubyEffectObject final : public LongTermEffectObject {
public:
    void Enable() override;
};

}  // namespace thicket
