// A walk through every screen, popup and map, and through the moments of a match that a player meets: each
// aim line, the pause, the bushes, the closing zone, the numbers and marks over fighters, and every fighter
// at work. Each picture is named for its moment.
#pragma once

#include <filesystem>

#include "playtest/playtest_run.h"

namespace thicket {

// Gives the number of pictures.
int Tour(PlaytestRun& run, SystemLanguage language, const std::filesystem::path& folder);

}  // namespace thicket
