// Shasha fires a fan. With her skill she stops and holds a pose.
#pragma once

#include "characters/roster/roster_fighter.h"

namespace thicket {

class Shasha final : public RosterFighter {
public:
    Shasha() : RosterFighter({.pattern = Pattern::Fan, .aimLine = AimLine::Fan}) {}

    void Move(Vector3 moveVector) override;
    void Skill() override;
    void StopSkill();  // The template binds it to the end of the pose's animation.

private:
    void OnFrame() override;
};

}  // namespace thicket
