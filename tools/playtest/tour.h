// A walk through every screen, popup and map, with a picture of each.
#pragma once

#include <filesystem>

#include "playtest/playtest_run.h"

namespace thicket {

// Gives the number of pictures.
int Tour(PlaytestRun& run, SystemLanguage language, const std::filesystem::path& folder);

}  // namespace thicket
