// How the lobby's screens put things into words.
#pragma once

#include <string>
#include <string_view>

namespace thicket {

// The text of that code in the player's language, with the value in the place of its marker.
std::string LocalText(std::string_view code);
std::string LocalText(std::string_view code, std::string_view value);
std::string LocalText(std::string_view code, int value);

// The shortest decimal that reads back as the same number, such as 12.5, 9 or 1000000: never an exponent.
std::string PlainDecimal(float value);

// Rich text for what gear or an upgrade adds.
std::string BonusText(std::string_view text);

}  // namespace thicket
