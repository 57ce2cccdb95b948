// A fighter whose skill charges its next few attacks. The charges wait for as long as it takes.
#pragma once

#include "characters/roster/roster_fighter.h"

namespace thicket {

class ChargedFighter : public RosterFighter {
protected:
    static constexpr int kIconSlots = 3;

    using RosterFighter::RosterFighter;

    bool CanCharge() const { return CanAct() && !_isSkillLock; }
    void LoadCharges(int count);
    bool HasCharge() const { return _skillCount > 0; }
    void SpendCharge(int iconSlots = kIconSlots);
    void StopSkill();

    // Charged shots are bigger by the skill power.
    void FireEnlarged(const WP1Args& args);

    // Which charged bursts free the skill and start its cooldown as they end: only the one that spent the
    // last charge, or each that finds none left.
    enum class SkillEnd { AfterTheLastCharge, WithNoChargeLeft };
    void FireChargedBurst(const WP1Args& args, SkillEnd skillEnd);  // After its charge has been spent.

private:
    int _skillCount = 0;
};

}  // namespace thicket
