// The fighters that have no skill.
#pragma once

#include "characters/roster/roster_fighter.h"

namespace thicket {

// Kkomi, Lia and Nari share the same traits: light single shots, and a flash even when a hit
// floors to zero points. Soose changes only the sound of the shot.
class Kkomi final : public RosterFighter {
public:
    Kkomi() : RosterFighter({.flashesOnEveryHit = true}) {}
};

class Lia final : public RosterFighter {
public:
    Lia() : RosterFighter({.flashesOnEveryHit = true}) {}
};

class Nari final : public RosterFighter {
public:
    Nari() : RosterFighter({.flashesOnEveryHit = true}) {}
};

class Soose final : public RosterFighter {
public:
    Soose() : RosterFighter({.shootSound = Global::SOUND_SFX_SHOOT_AXEDAGGER}) {}
};

}  // namespace thicket
