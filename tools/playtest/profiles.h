// Saved profiles to start a playtest from. Each is written on an engine that has not started the game.
#pragma once

#include <string>
#include <vector>

namespace thicket {

void SaveProfileWithFighter(const std::string& fighterId);

// Plenty of every currency, most of the roster, a full inventory and a day's quests nearly done.
void SaveRichProfile();

// The profile as it stands, with all its gear taken off and given away.
void SaveProfileWithoutGear();

// Gives the running game's profile more gear, unsaved, until it holds that many items.
void FillBagTo(int items);

// What must hold for any profile and does not hold for the running game's.
std::vector<std::string> FindProfileDamage();

}  // namespace thicket
