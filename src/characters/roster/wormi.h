// Wormi fires quick bursts from two pistols. Underground he is unseen, safe from shots and free of walls.
#pragma once

#include <vector>

#include "characters/areas/long_term_effect_object.h"
#include "characters/roster/roster_fighter.h"

namespace thicket {

class Wormi final : public RosterFighter {
public:
    Wormi() : RosterFighter(Traits{}) {}

    void Move(Vector3 moveVector) override;
    void Skill() override;

    // Set by the template.
    std::vector<SceneObject*> _skillTargets;  // What sinks.
    SceneObject* _burrowMark = nullptr;       // Shows the player where he is meanwhile.

private:
    void Fire() override;
    bool CanAttack() const override { return CanAct() && !_isSkill; }

    Sequence Burrow();
    void SetBurrowing(bool isBurrowing);
    void Lift(float height);
    void SkillMove(Vector3 moveVector);

    bool _isSkill = false;     // From the first of the sinking to the last of the rising.
    bool _isSkilling = false;  // Sinking or rising.
};

// Its model, made for a radius of 1, grows to the area's.
class WormiEffectObject final : public LongTermEffectObject {
public:
    void Enable() override;
};

}  // namespace thicket
