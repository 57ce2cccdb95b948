// A convex piece of ground whose corners carry smooth values, and that can be cut where one of them crosses
// a level.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

struct GroundSample {
    Vector2 point;
    float water = 0;  // These run from 0, none, to 1.
    float depth = 0;
    float path = 0;
    float patch = 0;
    Color light;
};

using GroundValue = float GroundSample::*;
using GroundPiece = std::vector<GroundSample>;  // Clockwise, seen from above.

// Takes off and returns the part where the value is below the level. Either part may end up empty.
GroundPiece CutBelow(GroundPiece& piece, GroundValue value, float level);

// Whether a four-cornered piece has two opposite corners above the other two, so that a level may cross it
// twice and no single cut will do.
bool IsSaddle(const GroundPiece& square, GroundValue value);

}  // namespace thicket
