// One whole match as a player meets it: from the launch, through the main menu, to the result screen.
#pragma once

#include <filesystem>
#include <string>

#include "playtest/match_play.h"
#include "playtest/playtest_run.h"
#include "playtest/routes.h"

namespace thicket {

// With a folder, it saves pictures of the countdown, of every few seconds of play, and of the result.
MatchReport PlayOneMatch(PlaytestRun& run, const MapChoice& map, const std::string& fighterId,
                         const std::filesystem::path& shotsFolder);

}  // namespace thicket
