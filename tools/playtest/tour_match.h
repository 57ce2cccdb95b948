// The tour's matches, played with the fighter of the tour's profile: each map from its countdown to its
// result, the controls and the pause, what the fight shows over the fighters, a bush and the closing zone.
#pragma once

#include "playtest/playtest_run.h"
#include "playtest/tour_album.h"

namespace thicket {

// From the main menu, and back to it.
void ShowMatches(PlaytestRun& run, Album& album);

}  // namespace thicket
