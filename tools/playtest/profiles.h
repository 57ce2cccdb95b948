// Saved profiles to start a playtest from. Each is written on an engine that has not started the game.
#pragma once

#include <string>
#include <vector>

namespace thicket {

void SaveProfileWithFighter(const std::string& fighterId);

// Plenty of every currency, most of the roster, a full inventory and a day's quests nearly done.
void SaveRichProfile();

// What must hold for any profile and does not hold for the running game's.
std::vector<std::string> FindProfileDamage();

}  // namespace thicket
