// A match played by the bot.
#pragma once

#include <cstdint>
#include <functional>

#include "playtest/fingers.h"

namespace thicket {

struct MatchReport {
    bool isWin = false;
    int kills = 0;
    int seconds = 0;
    int gold = 0;
    int skillUses = 0;
    std::uint64_t stateHash = 0;  // Over the fighters' positions and hit points in every frame of play.
};

// From the countdown to the result screen. Throws when the match does not end.
MatchReport PlayMatch(Fingers& fingers, std::uint64_t seed, const std::function<void()>& eachFrame = {});

}  // namespace thicket
