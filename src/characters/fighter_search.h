// Finds the fighters of the match by their distance.
#pragma once

#include <vector>

#include "platform/math.h"

namespace thicket {

class Character;

// In the order of their indices, whatever their state.
std::vector<Character*> FightersWithin(float radius, Vector3 center);

// The living ones, other than the attacker, in the order of their indices.
std::vector<Character*> HittableFightersWithin(float radius, Vector3 center, int attackerIdx);

}  // namespace thicket
