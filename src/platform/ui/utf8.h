// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace thicket::Utf8 {

// Each byte that belongs to no valid sequence becomes a question mark.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codes);

}  // namespace thicket::Utf8
