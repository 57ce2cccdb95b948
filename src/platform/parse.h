// Numbers and colours from text, the same under every system locale. A text with anything more gives none.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/color.h"

namespace thicket {

// A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// RRGGBB or RRGGBBAA.
inline std::optional<Color> ParseHexColor(std::string_view text) {
    const auto value = ParseNumber<std::uint32_t>(text, 16);
    if (value && text.size() == 6) return Color::Hex(*value);
    if (value && text.size() == 8) return Color::Hex(*value >> 8U, static_cast<float>(*value & 0xFFU) / 255);
    return std::nullopt;
}

}  // namespace thicket
