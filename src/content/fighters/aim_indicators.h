// A fighter's aim lines and throw arc. They need its turning axis and its attack points to be in place.
#pragma once

namespace thicket {

class Character;

enum class AimShape { Line, Wedge };

void AddAimIndicators(Character& fighter, AimShape shape);

}  // namespace thicket
