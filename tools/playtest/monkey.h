// Random touches, drags, keys and mishaps on a rich profile.
#pragma once

#include <set>

#include "core/enums.h"
#include "playtest/playtest_run.h"

namespace thicket {

// Gives the scenes that it has seen. Damage to the profile counts as a fault.
std::set<SceneIndex> Monkey(PlaytestRun& run, int frames);

}  // namespace thicket
