// How the lobby's screens put things into words.
#pragma once

#include <string>
#include <string_view>

namespace thicket {

// The text of that code in the player's language, with the value in the place of its marker.
std::string LocalText(std::string_view code);
std::string LocalText(std::string_view code, std::string_view value);
std::string LocalText(std::string_view code, int value);

// As short as the number allows, such as 12.5 or 9, and without the noise that sums of floats gather.
std::string PlainDecimal(float value);

// Rich text for what gear or an upgrade adds.
std::string BonusText(std::string_view text);

}  // namespace thicket
