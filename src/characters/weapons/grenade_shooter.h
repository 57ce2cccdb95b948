// Sets off a pooled grenade.
#pragma once

#include "characters/weapons/flight_curve.h"
#include "data/ingame_character_data.h"

namespace thicket {

struct GrenadeShootArgs {
    int shooterIdx = 0;
    Vector3 startPoint;
    FlightCurve triPoint;
};

namespace GrenadeShooter {

void Throw(const GrenadeShootArgs& shootArgs, const WP2Args& args);

}  // namespace GrenadeShooter
}  // namespace thicket
