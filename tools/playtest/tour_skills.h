// The tour's visits to a match with each of the twenty fighters in turn: its skill at work, or what its throw
// does to an enemy when it has no skill, and the aim lines of the main weapons that draw one of their own.
#pragma once

#include "playtest/playtest_run.h"
#include "playtest/tour_album.h"

namespace thicket {

// From the main menu, through a restart of the game for each fighter.
void ShowEveryFighterAtWork(PlaytestRun& run, Album& album);

}  // namespace thicket
