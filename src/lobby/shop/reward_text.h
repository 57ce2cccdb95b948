// The shop's words for an amount of something, in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"

namespace thicket {

// The amount is a number or a range. Empty for a kind that the shop has no words for.
std::string RewardText(RewardType kind, std::string_view amount);
std::string RewardText(RewardType kind, int amount);

}  // namespace thicket
