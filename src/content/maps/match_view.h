// How the match camera sees a map. The maps are built for this one view, so these figures change together.
#pragma once

#include "platform/math.h"

namespace thicket::MatchView {

// It looks a little south of the player, or enemies on that side would shoot from beyond the screen's edge.
inline const Vector3 kOffset(0, 16, -12.2f);
constexpr float kTilt = 55;

// How many cells it sees past the player on the widest screen, with some room to spare.
constexpr int kSeenSideways = 25;
constexpr int kSeenSouth = 10;
constexpr int kSeenNorth = 13;

// From the corners of that view toward the camera.
inline const Vector3 kWaysToCamera[] = {
    {23, 16, -22.9f}, {-23, 16, -22.9f}, {13.6f, 16, -4.3f}, {-13.6f, 16, -4.3f}};

}  // namespace thicket::MatchView
